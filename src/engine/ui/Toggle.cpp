/*
 * Holds the on/off state and keeps it in step with the check mark and the group. Changes go
 * through Set, which lets an active group overrule them before the event is sent.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked: AnyTogglesOn must see the new value, and the other members
    // can only go off once this one counts as on.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last member cannot go off in a group that does not allow it.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    ToggleGroup* old = group_.Get();
    if (old) old->UnregisterToggle(this);
    // OnEnable and OnDisable pass false, so a disabled toggle leaves the member list but remembers
    // its group.
    if (setMemberValue) group_ = newGroup;
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && newGroup != old && isOn_ && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.Get()) g->rendererAlpha = isOn_ ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    SetToggleGroup(group_.Get(), false);
    PlayEffect();
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

}  // namespace engine
