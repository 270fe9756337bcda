/*
 * Keeps the member list and enforces the one-on rule by calling back into the toggles. Toggle::Set
 * and NotifyToggleOn call each other: a toggle turning on notifies the group, which turns the
 * others off through their own Set.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle || IsMember(toggle)) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Handles of destroyed toggles are dropped in the same sweep.
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return h.Raw() == toggle || !h.Alive(); });
}

bool ToggleGroup::IsMember(const Toggle* toggle) const {
    for (const auto& h : toggles_)
        if (h.Raw() == toggle && h.Alive()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!IsMember(toggle)) {
        Log::Error("Toggle " + (toggle ? toggle->name() : std::string("null")) +
                   " is not part of ToggleGroup " + name());
        return;
    }
    for (Toggle* t : toggles()) {
        // Membership is checked again each time because a callback earlier in the pass may have
        // removed this toggle.
        if (t == toggle || !IsMember(t)) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& h : toggles_)
        if (const Toggle* t = h.Get(); t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Toggle::Set reads this flag, and would otherwise turn the last member straight back on.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = toggles();
    // With no members registered yet, nothing is forced on.
    if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // The first one stays on throughout, so Set lets the later ones go off.
        for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
    }
}

}  // namespace engine
