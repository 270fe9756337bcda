#pragma once
// A radio group of toggles: at most one member on, and exactly one unless allowSwitchOff (default false).
// Members register themselves (Toggle::SetGroup). When a member turns on, NotifyToggleOn turns the others
// off over a snapshot of the members taken when it starts: a member whose value callback makes another leave
// the group is skipped once it has left; one that joins during the pass is not touched.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool IsMember(const Toggle* toggle) const;
    // Turns every member but `toggle` off. An error (logged, nothing changed) when it is not a member.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every member off (even without allowSwitchOff).
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first member on when none is; with more than one on, keeps the first.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

  private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
