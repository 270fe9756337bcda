/*
 * Turns calls on a weak handle into changes of the node behind it. Settings that also suit a
 * nested tween need only a live node, while timing and playback go through Controllable, which
 * turns nested ones away. Jumps check the target, start the node and only then move it, testing
 * killed again on the way because these steps can end the tween. Several queries lock the node
 * directly, so they still answer for a killed node that something else keeps alive.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/GameCode.h"
#include "engine/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// The returned pointer keeps the node in memory for the whole call, even if a callback kills the
// tween meanwhile.
std::shared_ptr<TweenNode> Tween::Live() const {
    auto n = node_.lock();
    return n && !n->killed ? n : nullptr;
}

// Null means dead (silent) or nested (logged); callers treat both as nothing to do.
std::shared_ptr<TweenNode> Tween::Controllable(const char* what) const {
    auto n = Live();
    if (n && n->nested) {
        Log::Warning(std::string("Tween: ") + what + " on a tween inside a sequence is ignored");
        return nullptr;
    }
    return n;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto n = Live()) n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto n = Controllable("SetDelay");
    // A new delay counts from zero again, and one of 0 or less is done at once. After the start
    // the call has no effect and logs nothing.
    if (n && !n->started) {
        n->delay = std::max(0.f, seconds);
        n->delayElapsed = 0;
        n->delayDone = n->delay <= 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Controllable("SetLoops")) {
        n->loops = loops;
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto n = Live()) {
        if (n->started || !n->SetRelative(relative))
            Log::Warning("Tween: SetRelative applies to value tweens before they start");
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto n = Controllable("SetUpdate")) n->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto n = Live()) n->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (auto n = Live()) n->target = target;
    return *this;
}

Tween& Tween::From() {
    auto n = Live();
    // The target is checked first, so a tween whose target is gone does not log the warning about
    // value tweens. Null means that no start value was passed.
    if (n && n->CheckTarget() && !n->MakeFrom(nullptr))
        Log::Warning("Tween: From applies to value tweens only");
    return *this;
}

Tween& Tween::From(TweenValue start) {
    auto n = Live();
    if (n && n->CheckTarget() && !n->MakeFrom(&start))
        Log::Warning("Tween: From applies to value tweens only");
    return *this;
}

// Each event has one slot, so setting a callback again replaces the earlier one.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto n = Live()) n->milestones().onStart = Guarded("tween OnStart", std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto n = Live()) n->onUpdate = Guarded("tween OnUpdate", std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto n = Live()) n->milestones().onStepComplete = Guarded("tween OnStepComplete", std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto n = Live()) n->milestones().onComplete = Guarded("tween OnComplete", std::move(fn));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto n = Live()) n->milestones().onKill = Guarded("tween OnKill", std::move(fn));
    return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
    if (auto n = Live()) n->milestones().onWaypointChange = Guarded("tween OnWaypointChange", std::move(fn));
    return *this;
}

void Tween::Pause() {
    if (auto n = Controllable("Pause")) n->playing = false;
}

void Tween::Play() {
    if (auto n = Controllable("Play")) n->playing = true;
}

void Tween::Restart(bool includeDelay) {
    auto n = Controllable("Restart");
    if (!n || !n->CheckTarget()) return;
    n->Rewind();
    // Rewinding can end the tween, and a dead one must not be set playing.
    if (n->killed) return;
    n->playing = true;
    if (includeDelay && n->delay > 0) {
        n->delayElapsed = 0;
        n->delayDone = false;
    }
}

void Tween::Complete() {
    auto n = Controllable("Complete");
    // An endless tween has no final time to jump to.
    if (!n || n->EffectiveLoops() < 0 || !n->CheckTarget()) return;
    // A tween still waiting in its delay has not started yet, so it is started here before the
    // jump. With 3 loops of 2 s the jump goes to 6 s.
    n->EnsureStarted();
    if (!n->killed) n->GotoElapsed(n->TotalDuration(), true);
}

void Tween::Kill(bool complete) {
    auto n = Controllable("Kill");
    if (!n) return;
    // An endless tween, or one whose target is gone, skips the jump and is just killed.
    if (complete && n->EffectiveLoops() > 0 && n->CheckTarget()) {
        n->EnsureStarted();
        if (!n->killed) n->GotoElapsed(n->TotalDuration(), true);
    }
    // Needed after the jump too, since a tween without auto-kill survives its completion.
    n->Kill();
}

void Tween::Goto(float position, bool andPlay) {
    auto n = Controllable("Goto");
    if (!n || !n->CheckTarget()) return;
    const uint32_t g = n->gen;
    n->EnsureStarted();
    // A callback run by the start may itself have killed or moved the tween; this jump then gives
    // way to it.
    if (n->killed || n->gen != g) return;
    // Compared before the jump, which changes elapsed. The tolerance keeps a jump to the current
    // position from counting as backward.
    const bool backward = double(position) + TweenNode::kEps < n->elapsed;
    n->GotoElapsed(position, true);
    if (n->killed) return;
    if (backward && n->onUpdate) n->onUpdate();
    // Set last, so andPlay overrides a pause or play made by a callback on the way.
    n->playing = andPlay;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    auto n = Live();
    return n && n->playing && !n->complete;
}

bool Tween::IsComplete() const {
    auto n = node_.lock();
    return n && n->complete;
}

float Tween::Duration(bool includeLoops) const {
    auto n = node_.lock();
    if (!n) return 0;
    if (!includeLoops) return float(n->LoopDuration());
    // For 3 loops of 2 s this gives 6, and 2 without loops.
    return n->EffectiveLoops() < 0 ? -1.f : float(n->TotalDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    auto n = node_.lock();
    if (!n) return 0;
    if (includeLoops) return float(n->elapsed);
    // At a loop end the loop counts as done, yet its time is all played.
    if (n->complete || n->atLoopEnd) return float(n->LoopDuration());
    // With loops of 2 s, 5 s elapsed and 2 loops done, this gives 1. At exactly 4 s it would give
    // 0, hence the case above, which returns 2.
    return float(n->elapsed - n->completedLoops * n->LoopDuration());
}

int Tween::CompletedLoops() const {
    auto n = node_.lock();
    return n ? n->completedLoops : 0;
}

}  // namespace engine
