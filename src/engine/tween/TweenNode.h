#pragma once
// The state of one tween or sequence, shared by the handle (Tween), the per-engine TweenManager and the
// sequences that own nested tweens. Game code uses Tween and Tweens, never this.
//
// Time model: after an optional delay a node plays `loops` loops of LoopDuration() seconds (-1: for ever);
// `elapsed` is the position within all loops, delay excluded. Moving forward over a loop end renders that
// end, then runs OnStepComplete; the final end runs OnUpdate, OnStepComplete, OnComplete and, with auto-kill,
// OnKill, in that order. Moving backward (Goto to an earlier point, a sequence's yoyo or rewind) renders the
// new point and runs no callbacks but the top-level OnUpdate.
//
// Callbacks may do anything, including controlling or killing this node: every step re-checks `killed` and
// the generation counter `gen` (bumped by each Goto/Rewind) after a callback and stops when either changed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenNode {
  public:
    // Times closer than this count as equal (frame times are floats summed in doubles).
    static constexpr double kEps = 1e-5;

    virtual ~TweenNode() = default;

    // Moves whenever some node is killed or nested into a sequence: a manager's list needs a sweep only
    // after this moved, so a frame where no tween left does not walk every node a second time.
    static uint64_t LeaveCount() { return leaveCount_.load(std::memory_order_relaxed); }
    static void NoteLeaving() { leaveCount_.fetch_add(1, std::memory_order_relaxed); }

    // Fields in the order a frame reads them, so that a running tween's frame touches one or two cache
    // lines of the node (and its value tween's fields follow soon after).
    // --- state ---
    bool playing = true;
    bool started = false;  // start values taken and OnStart run
    bool complete = false;
    bool killed = false;
    bool nested = false;  // owned and driven by a sequence
    bool isSequence = false;
    bool delayDone = false;
    bool atLoopEnd = false;  // the last move stopped exactly on the end of a loop that is not the last one
    // --- settings ---
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // play on unscaled time
    bool autoKill = true;   // killed on completion
    uint32_t gen = 0;
    int completedLoops = 0;
    int loops = 1;  // -1: for ever; 0 is taken as 1
    double elapsed = 0;
    double loopDuration_ = 0;  // ComputeLoopDuration() as it stood at the start
    double loopRate_ = 0;      // 1 / loopDuration_ (0 for empty loops): a frame multiplies, never divides
    TweenTarget target;
    std::function<void()> onUpdate;
    double delay = 0;  // seconds before the first start
    double delayElapsed = 0;
    const TweenNode* parent = nullptr;  // the owning sequence while nested (it outlives this pointer's use)

    // The callbacks of a tween's milestones, made when the first is set: most tweens set none or one.
    struct Milestones {
        std::function<void()> onStart, onStepComplete, onComplete, onKill;
        std::function<void(int)> onWaypointChange;
    };
    Milestones& milestones() {
        if (!milestones_) milestones_ = std::make_unique<Milestones>();
        return *milestones_;
    }
    // Runs one milestone's callback if it is set.
    void Run(std::function<void()> Milestones::*which) {
        if (milestones_ && milestones_.get()->*which) (milestones_.get()->*which)();
    }
    bool HasWaypointCallback() const { return milestones_ && milestones_->onWaypointChange; }

    // Seconds of one loop; fixed from the start on, so a started node answers from a copy.
    double LoopDuration() const { return started ? loopDuration_ : ComputeLoopDuration(); }
    // Loops to play: -1 for ever; 1 for nodes too short to loop.
    int EffectiveLoops() const {
        // A loop shorter than kEps could spin without end inside one frame.
        if (LoopDuration() <= kEps) return 1;
        return loops == 0 ? 1 : loops < -1 ? -1 : loops;
    }
    // Seconds of all loops, delay excluded; infinity for endless loops.
    double TotalDuration() const {
        const int n = EffectiveLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : LoopDuration() * n;
    }

    // One frame of `dt` seconds (top-level nodes, called by the manager).
    void Advance(double dt) {
        if (!StepWithinLoop(dt)) AdvanceSlow(dt);
    }
    // Takes the start values and runs OnStart, once; skips what is left of the delay.
    void EnsureStarted();
    // Moves to `position` (clamped to [0, TotalDuration()]), running callbacks when `events` is set.
    void GotoElapsed(double position, bool events);
    // Back to the start of the first loop, rendering the start silently (when started).
    void Rewind();
    // Marks the node killed and runs OnKill (nested nodes first). Twice is harmless.
    void Kill();
    // Kills the node when its target is gone; true while it may still run.
    bool CheckTarget() {
        if (killed) return false;
        if (target.alive()) return true;
        Kill();
        return false;
    }

    // Value tweens only (false elsewhere): the end value as an offset; From() with or without a start.
    virtual bool SetRelative(bool /*relative*/) { return false; }
    virtual bool MakeFrom(const TweenValue* /*start*/) { return false; }

  private:
    // Most frames of most tweens stay inside the current loop: what GotoElapsed does for that case, without
    // its loop-end bookkeeping. False (nothing done) for every other case.
    bool StepWithinLoop(double dt) {
        if (killed || complete || !playing || !started || !delayDone || atLoopEnd || dt <= 0) return false;
        const double d = loopDuration_;
        const double position = elapsed + dt;
        if (d <= kEps || position + kEps >= (completedLoops + 1) * d) return false;
        const uint32_t g = ++gen;
        RenderAt(completedLoops, position - completedLoops * d, false, true);
        if (killed || gen != g) return true;
        elapsed = position;
        if (onUpdate) onUpdate();
        return true;
    }
    void AdvanceSlow(double dt);

    std::unique_ptr<Milestones> milestones_;
    static inline std::atomic<uint64_t> leaveCount_{0};

  protected:
    // Seconds of one loop, as the node's contents make it.
    virtual double ComputeLoopDuration() const = 0;
    // Takes start values from the getters (value tweens, paths, shakes).
    virtual void Startup() {}
    // Applies the node at time `t` of loop `loopIndex` (already mirrored for backward yoyo loops), where
    // `x` is t over the loop duration (for zero-length loops: 0 at the start, 1 at the end).
    virtual void Render(int loopIndex, double t, float x, bool backward, bool events) = 0;
    // A new loop begins while playing forward.
    virtual void OnLoopStart(int /*loopIndex*/) {}
    // Renders the start of the first loop silently (Rewind).
    virtual void ResetContent();
    // Kills what the node owns (sequences).
    virtual void OnKilled() {}

    void RenderAt(int loopIndex, double pos, bool atEnd, bool events) {
        const double d = LoopDuration();
        const bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
        const double t = backward ? d - pos : pos;
        float x;
        if (d > 0)
            x = float(t <= 0 ? 0.0 : t >= d ? 1.0 : started ? t * loopRate_ : t / d);
        else
            x = (atEnd != backward) ? 1.f : 0.f;
        Render(loopIndex, t, x, backward, events);
    }
    // The ease at x, exactly 0 and 1 at the ends.
    float Eased(float x) const { return x <= 0 ? 0.f : x >= 1 ? 1.f : EaseValue(ease, x); }
};

}  // namespace engine
