#pragma once
// A toggle whose change a listener can refuse: before every change onCheckSelect runs, and a listener that
// leaves `selectable` false stops it (the state stays; `selectable` stays as the listener left it). After a
// change that goes through, onValueChanged(isOn, selectable) runs and `selectable` is set back to true.
// The fighter-kind tabs use it to keep locked kinds unselectable.
//
// In a ToggleExpGroup that does not allow switching off, turning the selected member off is undone at once:
// both value events are sent (off, then on). `graphic` (the check mark, optional) has its object active
// exactly while the toggle is on. A pointer click flips it; there is no interactable switch of its own.
// The toggle joins its group while active and enabled and leaves it otherwise (the reference stays).
// Both events follow CallbackList's rules for listeners added or removed during a call.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Graphic;
}
class ToggleExpGroup;

// Raised before a change; no arguments.
using CheckSelectEvent = engine::CallbackList<>;
// Raised after a change: (isOn, selectable).
using ToggleExpEvent = engine::CallbackList<bool, bool>;

class ToggleExp : public engine::Component, public engine::IPointerClickHandler {
  public:
    bool selectable = true;
    CheckSelectEvent onCheckSelect;
    ToggleExpEvent onValueChanged;
    engine::Handle<engine::Graphic> graphic;
    bool m_IsOn = false;
    engine::Handle<ToggleExpGroup> m_Group;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    ToggleExpGroup* group() const { return m_Group.Get(); }
    void SetGroup(ToggleExpGroup* value) { SetToggleGroup(value, true); }

    void Set(bool value, bool sendCallback);
    void Set(bool value) { Set(value, true); }
    // Flips the toggle, as a click does.
    void Select() { Set(!m_IsOn, true); }
    // Leaves the old group; stores `newGroup` when `setMemberValue`; joins it while active; a toggle that is
    // on and joins another group makes that group turn its other members off.
    void SetToggleGroup(ToggleExpGroup* newGroup, bool setMemberValue);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowGraphic();
};
