/*
 * Builds the nodes behind the tween factories and passes control calls to the current engine's
 * manager. Factories go through Add, which makes the manager on demand and returns an empty handle
 * when no engine is current; the control calls only look for an existing manager and answer zero
 * or false without one.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

std::shared_ptr<TweenManager> Manager() {
    if (!Engine::HasCurrent()) return nullptr;
    return TweenManager::For(Engine::Current());
}

std::shared_ptr<TweenManager> ExistingManager() {
    if (!Engine::HasCurrent()) return nullptr;
    return TweenManager::Find(Engine::Current());
}

}  // namespace

Tween Tweens::Add(std::shared_ptr<TweenNode> node) {
    auto m = Manager();
    if (!m) {
        Log::Error("Tweens: no engine to run the tween");
        return Tween();
    }
    // Made before the node is moved into the manager, which leaves the local pointer empty.
    Tween handle(node);
    m->Add(std::move(node));
    return handle;
}

Tween Tweens::Rotate(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endEuler,
                     float duration, RotateMode mode) {
    auto node =
        std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), endEuler, duration);
    // Must precede the start, where Startup reads the flag: from 350 to 10 the start becomes -10,
    // so the value turns 20 degrees forward and ends on 10.
    node->SetShortestRotation(mode == RotateMode::Fast);
    return Add(std::move(node));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The constant getter makes the start value independent of when the tween starts.
    return To([from] { return from; },
              [fn = std::move(onUpdate)](float v) {
                  // Calling an empty std::function throws, so without a callback the tween merely
                  // runs out its time.
                  if (fn) fn(v);
              },
              to, duration);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    const ShakeOptions& options) {
    return Add(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, options));
}

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> waypoints, float duration, const PathOptions& options) {
    return Add(std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(waypoints),
                                           duration, options));
}

Sequence Tweens::NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    // Add gets a copy because node is needed again for the Sequence handle; its result only tells
    // whether an engine took the node.
    if (!Add(node)) return Sequence();
    return Sequence(node);
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    // The shared pointer keeps the manager alive while callbacks run inside the call.
    auto m = ExistingManager();
    return m ? m->Kill(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    auto m = ExistingManager();
    return m ? m->KillAll(complete) : 0;
}

int Tweens::Complete(const TweenTarget& target) {
    auto m = ExistingManager();
    return m ? m->Complete(target) : 0;
}

bool Tweens::IsTweening(const TweenTarget& target) {
    auto m = ExistingManager();
    return m && m->IsTweening(target);
}

size_t Tweens::ActiveCount() {
    auto m = ExistingManager();
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
