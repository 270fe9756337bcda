#pragma once
// The radio group of ToggleExp members: turning a member on turns every other member off, each with its
// value event. Without allowSwitchOff the last member that is on cannot be turned off (ToggleExp undoes it).
// Members register themselves (ToggleExp::SetGroup); each is listed at most once.
//
// NotifyToggleOn walks a snapshot of the members taken when it starts: a member that leaves the group during
// the pass (from a value listener) is skipped once it has left; one that joins during it is not touched.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class ToggleExp;

class ToggleExpGroup : public engine::Component {
  public:
    bool m_AllowSwitchOff = false;
    std::vector<engine::Handle<ToggleExp>> m_Toggles;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    // Adds when not present / removes when present.
    void RegisterToggle(ToggleExp* t);
    void UnregisterToggle(ToggleExp* t);
    bool IsMember(const ToggleExp* t) const;
    // Sets every other member off with its callback. A toggle outside the group is an error: logged as
    // "Toggle {toggle} is not part of ToggleGroup {group}", nothing changes.
    void NotifyToggleOn(ToggleExp* t);
    bool AnyTogglesOn() const;
    std::vector<ToggleExp*> ActiveToggles() const;
    // Every member off with its callback, even without allowSwitchOff (restored afterwards).
    void SetAllTogglesOff();
    // The live members in registration order.
    std::vector<ToggleExp*> toggles() const;
};
