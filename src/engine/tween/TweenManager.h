#pragma once
// The running tweens of one engine, stepped once a frame in SystemPhase::Tweens. Made on first use and owned
// by its engine's system list, so it goes with that engine (tweens included, no callbacks run then) and never
// points into a dead one; a later engine, even at the same address, gets a new manager.
//
// During a pass: a tween added (by a callback, say) waits in a side list and is first stepped in the next
// pass; a tween killed is only marked, skipped from then on, and swept at the end of the pass. A tween whose
// target is gone is killed (OnKill runs) when the pass reaches it, before its setter could run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class Engine;

class TweenManager {
  public:
    explicit TweenManager(Engine& engine) : engine_(&engine) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of `engine`, made and registered as its tween system when there is none yet.
    static std::shared_ptr<TweenManager> For(Engine& engine);
    // The manager of `engine` if one was made, else null.
    static std::shared_ptr<TweenManager> Find(Engine& engine);

    void Add(std::shared_ptr<TweenNode> node);
    // One pass: steps every top-level tween by its frame time (scaled or unscaled).
    void Update();

    // Kills the tweens bound to `target`, nested ones included; with `complete`, finite ones first jump to
    // their end with callbacks. Tweens that those callbacks create survive. Returns how many were killed.
    int Kill(const TweenTarget& target, bool complete);
    int KillAll(bool complete);
    // Sends the tweens of `target` to their end (finite ones); returns how many.
    int Complete(const TweenTarget& target);
    bool IsTweening(const TweenTarget& target) const;
    // Top-level tweens not killed.
    size_t ActiveCount() const;

  private:
    std::vector<std::shared_ptr<TweenNode>> Snapshot() const;

    Engine* engine_;
    std::vector<std::shared_ptr<TweenNode>> active_;
    std::vector<std::shared_ptr<TweenNode>> pending_;  // added during a pass
    bool inPass_ = false;
    uint64_t sweptAt_ = ~uint64_t(0);  // TweenNode::LeaveCount() at the last sweep of active_
};

}  // namespace engine
