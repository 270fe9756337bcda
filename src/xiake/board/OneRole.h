#pragma once
// One of the twelve board cell views. Start-up and the shared state need only its shown state; the view's
// handling of presses and drags comes with the board.
#include "engine/Component.h"
#include "xiake/framework/data/BoxState.h"

class OneRole : public engine::Component {
  public:
    BoxState state = BoxState::NULL_;  // copy of the bound cell record's state
};
