/*
 * Keeps a list of handles to the member toggles and enforces the single choice by calling back
 * into them. ToggleExp::Set calls NotifyToggleOn, which calls SetIsOn(false) on the others; this
 * nesting ends because the toggle that is on makes AnyTogglesOn true, so they stay off.
 */
#include "xiake/framework/ui/widgets/ToggleExpGroup.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"

void ToggleExpGroup::RegisterToggle(ToggleExp* t) {
    if (!t || IsMember(t)) return;
    m_Toggles.emplace_back(t);
}

void ToggleExpGroup::UnregisterToggle(ToggleExp* t) {
    // Also drops handles whose toggle no longer exists, so the list is tidied whenever a member
    // leaves.
    std::erase_if(m_Toggles, [t](const engine::Handle<ToggleExp>& h) { return h.Raw() == t || !h.Alive(); });
}

bool ToggleExpGroup::IsMember(const ToggleExp* t) const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(),
                       [t](const engine::Handle<ToggleExp>& h) { return t && h.Get() == t; });
}

std::vector<ToggleExp*> ToggleExpGroup::toggles() const {
    std::vector<ToggleExp*> out;
    for (const auto& h : m_Toggles)
        if (ToggleExp* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleExpGroup::NotifyToggleOn(ToggleExp* t) {
    if (!IsMember(t)) {
        engine::Log::Error("Toggle " + (t ? t->name() : std::string("null")) +
                           " is not part of ToggleGroup " + name());
        return;
    }
    for (ToggleExp* other : toggles()) {
        // A listener run by an earlier SetIsOn may have removed this member; IsMember only
        // compares the pointer, so it is checked before any use.
        if (other == t || !IsMember(other)) continue;
        other->SetIsOn(false);
    }
}

bool ToggleExpGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const engine::Handle<ToggleExp>& h) {
        const ToggleExp* t = h.Get();
        return t && t->isOn();
    });
}

std::vector<ToggleExp*> ToggleExpGroup::ActiveToggles() const {
    std::vector<ToggleExp*> out;
    for (ToggleExp* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleExpGroup::SetAllTogglesOff() {
    const bool old = m_AllowSwitchOff;
    // Without this, ToggleExp::Set would turn the last member on again as soon as it went off.
    m_AllowSwitchOff = true;
    for (ToggleExp* t : toggles()) t->SetIsOn(false);
    m_AllowSwitchOff = old;
}
