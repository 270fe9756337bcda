#pragma once
// A handle to a running tween or sequence (see Tweens for making one). It is weak: once the tween is killed
// (by Kill, by completing with auto-kill, or with its target) every call does nothing and IsActive() is
// false, so a handle may be kept across frames and outlive the tween or even its engine.
//
// Settings are chained and belong before the first frame of the tween:
// `Tweens::To(...).SetEase(Ease::OutBack) .SetDelay(0.5f).OnComplete(next);`. Ease, loops and callbacks may
// change at any time; delay, SetRelative and From only until the tween starts. A tween nested in a sequence
// is driven by it: its timing setters and controls are ignored (with a warning), its ease and callbacks still
// apply.
//
// Callbacks, in the order they run within one frame: OnStart (once, when the tween first plays, after its
// delay), OnWaypointChange (paths), OnUpdate (each frame it moves), OnStepComplete (each loop end),
// OnComplete (the last loop end), OnKill (whenever it dies, also with its target or its sequence).
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenNode;

class Tween {
  public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenNode>& node) : node_(node) {}

    // --- settings ---
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` loops in all (-1: for ever; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (value tweens).
    Tween& SetRelative(bool relative = true);
    // True: plays on unscaled time, so time scale 0 does not stop it.
    Tween& SetUpdate(bool unscaledTime);
    // False: the tween stays alive when complete (for Restart or Goto) until killed or its target dies.
    Tween& SetAutoKill(bool autoKill);
    // Binds the tween to an object or component: it dies with it.
    Tween& SetTarget(TweenTarget target);
    // Goes from the end value given at creation to the current value (value tweens; applied at once).
    Tween& From();
    // Goes from `start` (an offset from the current value with SetRelative before it) to the current value.
    Tween& From(TweenValue start);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // Paths: the index of the point reached (0 the start, i the i-th waypoint).
    Tween& OnWaypointChange(std::function<void(int)> fn);

    // --- control ---
    void Pause();
    void Play();
    // Back to the start (start value rendered at once) and playing; with `includeDelay` the delay runs again.
    void Restart(bool includeDelay = true);
    // Jumps to the end with callbacks (and dies with auto-kill). Endless loops have no end: nothing happens.
    void Complete();
    // Kills the tween; with `complete`, a finite tween first jumps to its end with callbacks.
    void Kill(bool complete = false);
    // Moves to `position` seconds within all loops (delay skipped), running the callbacks passed on the way
    // forward; pauses unless `andPlay`.
    void Goto(float position, bool andPlay = false);

    // --- queries ---
    bool IsActive() const;    // alive (not killed)
    bool IsPlaying() const;   // alive, not paused and not complete
    bool IsComplete() const;  // complete and not yet swept (with auto-kill it is gone after that frame)
    // Seconds of one loop, or of all loops (-1 for endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played within all loops, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    // The same tween.
    bool operator==(const Tween& other) const {
        return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
    }

    std::shared_ptr<TweenNode> node() const { return node_.lock(); }

  protected:
    // The live node, or null when it is gone (killed nodes are gone for every call but queries).
    std::shared_ptr<TweenNode> Live() const;
    // The live node when it may be controlled directly (not nested; logs otherwise).
    std::shared_ptr<TweenNode> Controllable(const char* what) const;

    std::weak_ptr<TweenNode> node_;
};

}  // namespace engine
