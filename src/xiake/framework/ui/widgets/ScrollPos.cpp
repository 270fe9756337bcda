/*
 * Forwards drags to the joystick and tracks a hold in isPointer: a press sets it, and either the
 * end of a drag or the release polled in Update clears it. With isTrace on, OnEndDrag returns
 * early, so a hold already begun is ended by Update alone.
 */
#include "xiake/framework/ui/widgets/ScrollPos.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIInput.h"
#include "xiake/framework/ui/widgets/ScrollCircle.h"

void ScrollPos::Awake() {
    group = gameObject()->AddComponent<engine::CanvasGroup>();
}

void ScrollPos::Open() {
    if (engine::CanvasGroup* g = group.Get()) g->blocksRaycasts = true;
}

void ScrollPos::Close() {
    if (engine::CanvasGroup* g = group.Get()) g->blocksRaycasts = false;
}

void ScrollPos::OnPointerDown(engine::PointerEventData&) {
    // Further presses during a hold are ignored, so DownAction runs once per hold.
    if (isPointer || isTrace) return;
    if (DownAction) DownAction();
    isPointer = true;
}

void ScrollPos::OnBeginDrag(engine::PointerEventData& eventData) {
    if (isTrace) return;
    if (ScrollCircle* c = scrollCircle.Get()) c->OnBeginDrag(eventData);
}

void ScrollPos::OnDrag(engine::PointerEventData& eventData) {
    if (isTrace) return;
    if (ScrollCircle* c = scrollCircle.Get()) c->OnDrag(eventData);
}

void ScrollPos::OnEndDrag(engine::PointerEventData& eventData) {
    if (isTrace) return;
    if (ScrollCircle* c = scrollCircle.Get()) c->OnEndDrag(eventData);
    isPointer = false;
}

bool ScrollPos::WatchedTouchReleased() const {
    const engine::UIInput& input = engine::UIInput::Get(engine());
    if (input.touchCount() > 0) {
        // Fewer touches than the watched index: that finger is not up, so the joystick stays held.
        if (count < 0 || count >= input.touchCount()) return false;
        const engine::TouchPhase phase = input.GetTouch(count).phase;
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    // Without touches the mouse button decides, so a mouse can hold the joystick too.
    return !input.GetMouseButton(0);
}

void ScrollPos::Update() {
    if (!isPointer || !WatchedTouchReleased()) return;
    // This resets the parent's position and the reported offset; the knob itself is not moved
    // here.
    if (ScrollCircle* c = scrollCircle.Get()) c->BackToPos();
    isPointer = false;
}
