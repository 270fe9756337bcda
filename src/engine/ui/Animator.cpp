/*
 * Runs a state machine over a controller it only reads; the current state's name, its time and the
 * parameters live in the animator. Update advances the time, looks for a transition that Holds
 * accepts and switches through Enter, as do Play and OnEnable. States are looked up by name on
 * each use, so no pointer into the controller is kept between frames.
 */
#include "engine/ui/Animator.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

const AnimatorStateDef* AnimatorController::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

// The time is not wrapped at the clip's end: 3 seconds into a state of length 2 give 1.5. A length
// of 0 gives 0, so an exit time above 0 is never reached there.
float Animator::normalizedTime() const {
    const AnimatorStateDef* s = controller ? controller->Find(current_) : nullptr;
    return s && s->length > 0 ? time_ / s->length : 0.f;
}

float Animator::GetClipLength(const std::string& clip) const {
    if (!controller) return 0;
    for (const auto& s : controller->states)
        if ((s.clip.empty() ? s.name : s.clip) == clip) return s.length;
    return 0;
}

void Animator::Enter(const std::string& state, float time) {
    const std::string old = current_;
    // Both fields change before the callbacks run, so an onStateExit listener already reads the
    // new state from the animator and learns the old one from its argument.
    current_ = state;
    time_ = time;
    if (!old.empty()) onStateExit.Invoke(old);
    onStateEnter.Invoke(state);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorStateDef* s = controller ? controller->Find(state) : nullptr;
    if (!s) {
        Log::Warning("Animator.Play: no state '" + state + "' on " + name());
        return;
    }
    Enter(state, normalizedTime * s->length);
}

void Animator::OnEnable() {
    // A state that is already current is kept, so enabling again resumes it at its old time.
    if (!current_.empty() || !controller || controller->states.empty()) return;
    const std::string& first =
        controller->defaultState.empty() ? controller->states.front().name : controller->defaultState;
    if (controller->Find(first)) Enter(first, 0);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
    for (const auto& c : t.conditions) {
        // A trigger and a bool may share a name; either one counts as set, so IfNot needs both
        // clear.
        const bool set = GetTrigger(c.parameter) || GetBool(c.parameter);
        if (set != (c.mode == AnimatorCondition::Mode::If)) return false;
    }
    return true;
}

void Animator::Update() {
    if (!controller) return;
    // Covers a controller assigned after the animator was enabled.
    if (current_.empty()) OnEnable();
    if (current_.empty()) return;
    time_ += Time::deltaTime() * speed;
    const AnimatorTransition* fire = nullptr;
    for (int pass = 0; pass < 2 && !fire; ++pass)
        for (const auto& t : controller->transitions) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != current_)) continue;
            if (any && t.to == current_) continue;
            // A transition to a state the controller lacks is passed over and the search goes on.
            if (Holds(t) && controller->Find(t.to)) {
                fire = &t;
                break;
            }
        }
    if (!fire) return;
    const AnimatorTransition t = *fire;  // a callback may replace the controller
    // Cleared before Enter, so a trigger that a callback sets again stays set for a later frame.
    for (const auto& c : t.conditions) triggers_.erase(c.parameter);
    Enter(t.to, 0);
}

}  // namespace engine
