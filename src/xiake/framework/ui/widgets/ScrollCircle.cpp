/*
 * Lets the base scroll view move the knob, then limits and reports the result. The movement type
 * doubles as the joystick's state: Unrestricted during a drag, Elastic after a release, Clamped
 * after Stop. Start must run before the first drag, since it sets the radius and the parent
 * position used by the reset.
 */
#include "xiake/framework/ui/widgets/ScrollCircle.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScrollCircle::Start() {
    if (const engine::RectTransform* rt = gameObject()->transform().rectTransform())
        mRadius = rt->width() * 0.5f;
    if (const engine::GameObject* p = gameObject()->parent()) pos = p->transform().position();
}

void ScrollCircle::OnBeginDrag(engine::PointerEventData& eventData) {
    // This also lifts the Clamped state left by Stop, so the release of this new drag is handled
    // again.
    movementType = MovementType::Unrestricted;
    ScrollRect::OnBeginDrag(eventData);
}

void ScrollCircle::OnDrag(engine::PointerEventData& eventData) {
    // The base class places the knob first; the limit below corrects that position.
    ScrollRect::OnDrag(eventData);
    engine::RectTransform* knob = content.Get();
    if (!knob) return;
    contentPostion = knob->anchoredPosition;
    const float length = contentPostion.magnitude();
    if (length > mRadius) {
        // Scaling keeps the direction: with radius 100, an offset of (120, 160) has length 200 and
        // becomes (60, 80).
        contentPostion = length > 0 ? contentPostion * (mRadius / length) : engine::Vector2{};
        SetContentAnchoredPosition(contentPostion);
    }
    ContentPostionCanage.Invoke(contentPostion);
}

void ScrollCircle::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    if (movementType == MovementType::Clamped) return;
    BackToPos();
    movementType = MovementType::Elastic;
    ContentPostionCanage.Invoke({0, 0});
}

void ScrollCircle::BackToPos() {
    if (engine::GameObject* p = gameObject()->parent()) p->transform().SetPosition(pos);
    ContentPostionCanage.Invoke({0, 0});
}

void ScrollCircle::Stop() {
    // Listeners hear (0, 0) twice, here and from BackToPos.
    ContentPostionCanage.Invoke({0, 0});
    BackToPos();
    movementType = MovementType::Clamped;
    if (engine::RectTransform* knob = content.Get()) knob->anchoredPosition = {0, 0};
    StopMovement();
}

void ScrollCircle::ResetType() {
    movementType = MovementType::Elastic;
    elasticity = 0;
}
