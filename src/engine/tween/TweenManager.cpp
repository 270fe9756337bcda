#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

struct Registration {
    const Engine* engine;
    std::weak_ptr<TweenManager> manager;  // expires with the engine's system list
};

std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

bool Finite(const TweenNode& n) {
    return n.EffectiveLoops() > 0;
}

// Completes (when asked and possible) and kills one node, top-level or nested.
void Finish(TweenNode& n, bool complete) {
    if (complete && Finite(n) && n.CheckTarget()) {
        n.EnsureStarted();
        if (!n.killed) n.GotoElapsed(n.TotalDuration(), true);
    }
    n.Kill();
}

int KillIn(TweenNode& n, const TweenTarget& target, bool complete) {
    if (n.killed) return 0;
    if (n.target.Is(target)) {
        Finish(n, complete);
        return 1;
    }
    int count = 0;
    if (n.isSequence) {
        std::vector<std::shared_ptr<TweenNode>> nested;
        static_cast<SequenceNode&>(n).ForEachNested(
            [&](const std::shared_ptr<TweenNode>& c) { nested.push_back(c); });
        for (auto& c : nested) count += KillIn(*c, target, complete);
    }
    return count;
}

bool TweeningIn(const TweenNode& n, const TweenTarget& target) {
    if (n.killed) return false;
    if (n.target.Is(target)) return true;
    bool found = false;
    if (n.isSequence)
        static_cast<const SequenceNode&>(n).ForEachNested(
            [&](const std::shared_ptr<TweenNode>& c) { found = found || TweeningIn(*c, target); });
    return found;
}

}  // namespace

std::shared_ptr<TweenManager> TweenManager::Find(Engine& engine) {
    auto& reg = Registry();
    std::erase_if(reg, [](const Registration& r) { return r.manager.expired(); });
    for (auto& r : reg)
        if (r.engine == &engine) return r.manager.lock();
    return nullptr;
}

std::shared_ptr<TweenManager> TweenManager::For(Engine& engine) {
    if (auto m = Find(engine)) return m;
    auto m = std::make_shared<TweenManager>(engine);
    // The system holds the only owning reference: the manager dies with the engine's systems.
    engine.AddSystem(SystemPhase::Tweens, [m] { m->Update(); });
    Registry().push_back({&engine, m});
    return m;
}

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    if (inPass_)
        pending_.push_back(std::move(node));
    else
        active_.push_back(std::move(node));
}

void TweenManager::Update() {
    if (inPass_) return;  // a frame stepped from inside a tween callback does not step tweens again
    inPass_ = true;
    const auto& time = engine_->time();
    const double scaled = time.deltaTime, unscaled = time.unscaledDeltaTime;
    // active_ neither grows nor shrinks during the pass, so raw pointers into it stay valid.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenNode* node = active_[i].get();
        if (node->killed || node->nested) continue;
        if (!node->CheckTarget()) continue;
        // Callbacks are guarded one by one; this catches a throwing getter or setter, and the tween goes.
        if (!Guard("tween step", nullptr, [&] { node->Advance(node->unscaled ? unscaled : scaled); }))
            node->Kill();
    }
    inPass_ = false;
    auto gone = [](const std::shared_ptr<TweenNode>& t) { return t->killed || t->nested; };
    if (const uint64_t leaves = TweenNode::LeaveCount(); leaves != sweptAt_) {
        sweptAt_ = leaves;  // taken first: a node killed while the list is swept is swept next frame
        std::erase_if(active_, gone);
    }
    for (auto& t : pending_)
        if (!gone(t)) active_.push_back(std::move(t));
    pending_.clear();
}

std::vector<std::shared_ptr<TweenNode>> TweenManager::Snapshot() const {
    std::vector<std::shared_ptr<TweenNode>> all;
    all.reserve(active_.size() + pending_.size());
    for (auto& t : active_)
        if (!t->killed && !t->nested) all.push_back(t);
    for (auto& t : pending_)
        if (!t->killed && !t->nested) all.push_back(t);
    return all;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    if (!target.set()) return 0;
    int count = 0;
    for (auto& t : Snapshot()) count += KillIn(*t, target, complete);
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (auto& t : Snapshot()) {
        if (t->killed) continue;
        Finish(*t, complete);
        ++count;
    }
    return count;
}

int TweenManager::Complete(const TweenTarget& target) {
    if (!target.set()) return 0;
    int count = 0;
    for (auto& t : Snapshot()) {
        if (t->killed || !t->target.Is(target) || !Finite(*t) || !t->CheckTarget()) continue;
        t->EnsureStarted();
        if (!t->killed) t->GotoElapsed(t->TotalDuration(), true);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    if (!target.set()) return false;
    for (auto& t : Snapshot())
        if (TweeningIn(*t, target)) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    return Snapshot().size();
}

}  // namespace engine
