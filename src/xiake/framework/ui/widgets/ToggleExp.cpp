/*
 * Changes the toggle's state through Set, which asks the listeners, stores the value, updates the
 * check mark, sends the event and then settles the group. Enabling and disabling only join and
 * leave the group.
 */
#include "xiake/framework/ui/widgets/ToggleExp.h"

#include "engine/ui/Graphic.h"
#include "xiake/framework/ui/widgets/ToggleExpGroup.h"

void ToggleExp::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) return;
    onCheckSelect.Invoke();
    if (!selectable) return;
    m_IsOn = value;
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(m_IsOn, selectable);
    // A value listener may have destroyed the group or deactivated this toggle: look again.
    ToggleExpGroup* g = m_Group.Get();
    // m_IsOn is already stored here, so AnyTogglesOn sees the new state. If this was the last one
    // on, the nested Set turns it back on; if it was just turned on, that call returns at once.
    if (g && isActiveAndEnabled() && (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff()))) {
        Set(true, true);
        if ((g = m_Group.Get())) g->NotifyToggleOn(this);
    }
    selectable = true;
}

void ToggleExp::SetToggleGroup(ToggleExpGroup* newGroup, bool setMemberValue) {
    ToggleExpGroup* old = m_Group.Get();
    if (old) old->UnregisterToggle(this);
    if (setMemberValue) m_Group = newGroup;
    if (newGroup && isActiveAndEnabled()) newGroup->RegisterToggle(this);
    // Re-enabling passes the group already stored, so it does not turn the other members off.
    if (newGroup && newGroup != old && m_IsOn && isActiveAndEnabled()) newGroup->NotifyToggleOn(this);
}

void ToggleExp::OnPointerClick(engine::PointerEventData&) {
    Select();
}

void ToggleExp::OnEnable() {
    SetToggleGroup(m_Group.Get(), false);
    ShowGraphic();
}

void ToggleExp::OnDisable() {
    SetToggleGroup(nullptr, false);
}

void ToggleExp::ShowGraphic() {
    if (engine::Graphic* g = graphic.Get()) g->gameObject()->SetActive(m_IsOn);
}
