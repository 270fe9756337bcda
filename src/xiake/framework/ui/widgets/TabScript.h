#pragma once
// A tab's two text references (title and backdrop label), set by the scene; no behaviour of its own.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class TabScript : public engine::Component {
  public:
    engine::Handle<engine::Text> ti;
    engine::Handle<engine::Text> back;
};
