#pragma once
// A shaking element: when it starts, its scale shakes for 6 s (strength 0.15 on every axis, vibrato 2,
// randomness 20, fading out), back and forth without end, on game time. Squash offers a squash chain that
// nothing starts: (0.8, 0.9, 1) over 1 s, (0.9, 0.8, 1) over 1 s, (1, 1, 1) over 0.5 s, again and again.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class RectTransform;
}

class HuangdongScript : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> t;  // own rectangle, taken when it starts

    void Squash();
    void Start() override;
};
