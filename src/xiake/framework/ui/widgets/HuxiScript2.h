#pragma once
// Breathing with a switch: when it starts, `t` scales to `a` over `time` and back to `b` over `time`
// (linear, game time), without end. StartRig kills the running tween and starts again with the growth;
// StopRig kills it and leaves the scale where it is (the countdown icon switches it so).
//   t     the rectangle that breathes (set by the scene; this object's own when unset)
//   s     the large scale (default 1.1); a = (s, s, s), set when it starts
//   time  seconds per half breath (default 1)
//   b     this object's scale when it starts
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class HuxiScript2 : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;
    float s = 1.1f;
    float time = 1;
    engine::Vector3 a{};
    engine::Vector3 b{1, 1, 1};
    engine::Tween tween;

    void StartRig();
    void StopRig();

    void Start() override;
    void OnDestroy() override { StopRig(); }

  private:
    void Grow();
    void Shrink();
};
