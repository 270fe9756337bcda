#pragma once
// A continuous spin: when it starts, the element's local rotation about z turns to 360 degrees
// (counter-clockwise, beyond 360 allowed) over `time` seconds, linear, on game time, and again from the
// start without end, so every turn is a full one.
//   time  seconds per turn (set by the scene; default 1)
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class RectTransform;
}

class XuanZhuanScript : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;  // own rectangle, taken when it starts
    float time = 1;

    void Start() override;
};
