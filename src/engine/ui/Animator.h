#pragma once
// An animator as state: a controller's states (name, clip length in seconds, looping), transitions between
// them on bool and trigger parameters or at an exit time, and the current state's time. Update advances the
// time by scaled frame time times `speed` and takes at most one transition per frame (transitions from any
// state first, then the current state's, each in list order). A trigger stays set until a transition that
// tests it fires (or ResetTrigger). Entering the default state happens when the animator is first enabled.
// onStateExit(name) runs when a state is left, then onStateEnter(name) for the new one; both follow
// CallbackList's rules for changes during a call. Nothing is drawn; a disabled animator stands still.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/CallbackList.h"

namespace engine {

struct AnimatorCondition {
    enum class Mode { If, IfNot };  // the bool (or trigger) is set / is not set
    std::string parameter;
    Mode mode = Mode::If;
};

struct AnimatorTransition {
    std::string from;  // "" = from any state (never to the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // in units of the source state's length
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;  // seconds of its clip
    bool loop = false;
    std::string clip;  // clip name; empty: the state's name
};

struct AnimatorController {
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorStateDef* Find(const std::string& name) const;
};

class Animator : public Component {
  public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    CallbackList<const std::string&> onStateEnter;
    CallbackList<const std::string&> onStateExit;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool GetTrigger(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;

    // Switches to the state now (exit and enter callbacks run); warns and does nothing for an unknown state.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    // Seconds in the current state, and the same in units of its length.
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // The length of the first state whose clip has this name; 0 when there is none.
    float GetClipLength(const std::string& clip) const;

    void OnEnable() override;
    void Update() override;

  private:
    bool Holds(const AnimatorTransition& t) const;
    void Enter(const std::string& state, float time);

    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::string current_;
    float time_ = 0;
};

}  // namespace engine
