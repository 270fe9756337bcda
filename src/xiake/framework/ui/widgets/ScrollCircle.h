#pragma once
// A virtual joystick made from a scroll view: the content is the knob, dragged freely but kept within
// mRadius (half this object's width) of the centre. Every drag step reports the knob's offset (canvas units)
// through ContentPostionCanage; a release reports (0, 0) twice (the reset, then the switch back to elastic
// movement, which springs the knob home) and puts the parent back where it was when the joystick started.
// A joystick whose movement type is Clamped (after Stop) ignores releases; ResetType makes it elastic again.
#include "engine/Math.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/ScrollRect.h"

using OnContentPostionCanageEvent = engine::CallbackList<engine::Vector2>;

class ScrollCircle : public engine::ScrollRect {
  public:
    float mRadius = 0;
    engine::Vector2 contentPostion{};
    OnContentPostionCanageEvent ContentPostionCanage;
    engine::Vector3 pos{};  // the parent's world position when the joystick started

    engine::Vector2 ContentPostion() const { return contentPostion; }

    // Parent back to `pos`, then the event with (0, 0).
    void BackToPos();
    // Reports (0, 0), resets, clamps the movement and centres the knob.
    void Stop();
    // Elastic movement with elasticity 0.
    void ResetType();

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
