#pragma once
// Floating by local height: when it starts, the element's local y goes to `num` over 1 s, then back to
// `curY` over 1 s, without end, with the default ease, on game time.
//   num   the upper height (local units; set by the scene)
//   curY  the anchored height when it starts
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class RectTransform;
}

class FudongScript : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;  // own rectangle, taken when it starts
    float num = 0;
    float curY = 0;

    void Start() override;

  private:
    void MoveTo(float y, bool up);
};
