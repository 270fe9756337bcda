#pragma once
// Breathing, looked at every frame while enabled: at scale 1 or below (b's x) the element grows to `s`
// over `s` seconds (1.1 s by default), and at `s` or above it shrinks to 1 over 1 s, on game time. Disabled,
// it starts no further tweens (the running one finishes); enabled again it goes on from the current scale.
//   s      the large scale (default 1.1)
//   a      (s, s, s), set when it starts
//   b      the small scale (default (1, 1, 1))
//   isBig  growing is due (set when it starts)
#include "engine/Component.h"
#include "engine/Math.h"

class HuxiScript : public engine::Component {
  public:
    float s = 1.1f;
    engine::Vector3 a{};
    engine::Vector3 b{1, 1, 1};
    bool isBig = false;

    void Start() override;
    void Update() override;
};
