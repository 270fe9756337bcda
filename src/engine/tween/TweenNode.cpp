/*
 * Moves a tween node through its delay, its loops and its end. A frame that StepWithinLoop
 * declines goes to AdvanceSlow, which uses up the delay, has the start values taken and passes the
 * remaining time to GotoElapsed; that walks loop by loop, rendering and running callbacks.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenNode::Kill() {
    if (killed) return;
    // Set before any callback, so a Kill made from OnKill returns at once.
    killed = true;
    NoteLeaving();
    playing = false;
    OnKilled();
    Run(&Milestones::onKill);
}

void TweenNode::EnsureStarted() {
    delayDone = true;
    if (started) return;
    // Stored before started is set, since LoopDuration() answers from this copy from then on.
    loopDuration_ = ComputeLoopDuration();
    loopRate_ = loopDuration_ > 0 ? 1 / loopDuration_ : 0;
    started = true;
    Startup();
    Run(&Milestones::onStart);
}

void TweenNode::AdvanceSlow(double dt) {
    if (killed || complete || !playing) return;
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed + kEps < delay) return;
        // The overshoot goes into the first loop: with delay 0.5, a frame from 0.48 to 0.53 plays
        // 0.03.
        dt = std::max(0.0, delayElapsed - delay);
        delayDone = true;
    } else if (started && dt <= 0) {
        return;  // time stands still: no callbacks either
    }
    if (!started) {
        const uint32_t g = gen;
        EnsureStarted();
        if (killed || gen != g) return;
    }
    GotoElapsed(elapsed + dt, true);
}

void TweenNode::ResetContent() {
    RenderAt(0, 0, false, false);
}

void TweenNode::Rewind() {
    // Makes a GotoElapsed still on the stack stop after its callback. Start values already taken
    // and a used-up delay are kept.
    ++gen;
    completedLoops = 0;
    elapsed = 0;
    complete = false;
    atLoopEnd = false;
    if (started && CheckTarget()) ResetContent();
}

void TweenNode::GotoElapsed(double position, bool events) {
    const uint32_t g = ++gen;
    auto stale = [&] { return killed || gen != g; };
    const double d = LoopDuration();
    const int n = EffectiveLoops();
    const double total = TotalDuration();
    position = std::clamp(position, 0.0, total);

    if (position + kEps < elapsed) {
        int index = 0;
        double pos = 0;
        if (d > 0) {
            // Landing on a boundary gives the start of the later loop: d 2 and position 2 make
            // index 1, pos 0.
            index = int(std::floor(position / d));
            if (n > 0) index = std::min(index, n - 1);
            pos = position - index * d;
        }
        completedLoops = index;
        elapsed = position;
        complete = false;
        atLoopEnd = false;
        RenderAt(index, pos, false, false);
        return;
    }
    if (complete) return;

    for (;;) {
        if (atLoopEnd) {
            if (position <= elapsed + kEps) {
                if (events && onUpdate) onUpdate();
                return;
            }
            atLoopEnd = false;
            OnLoopStart(completedLoops);
            if (stale()) return;
        }
        // With d 1, three loops and elapsed 0.9, position 2.25 renders the ends of loops 0 and 1,
        // each with OnStepComplete, then loop 2 at 0.25 with the single OnUpdate.
        const double loopEnd = (completedLoops + 1) * d;
        if (position + kEps < loopEnd) {
            RenderAt(completedLoops, position - completedLoops * d, false, events);
            if (stale()) return;
            elapsed = position;
            if (events && onUpdate) onUpdate();
            return;
        }
        RenderAt(completedLoops, d, true, events);
        if (stale()) return;
        // Counted only after the stale check, so a setter that moved the node keeps its new
        // position.
        ++completedLoops;
        elapsed = loopEnd;
        if (n > 0 && completedLoops >= n) {
            complete = true;
            if (events) {
                if (onUpdate) onUpdate();
                if (stale()) return;
                Run(&Milestones::onStepComplete);
                if (stale()) return;
                Run(&Milestones::onComplete);
                if (stale()) return;
            }
            if (autoKill && !nested) Kill();
            return;
        }
        atLoopEnd = true;
        const bool more = position > loopEnd + kEps;
        if (events) {
            if (!more && onUpdate) onUpdate();
            if (stale()) return;
            Run(&Milestones::onStepComplete);
            if (stale()) return;
        }
        if (!more) return;
    }
}

}  // namespace engine
