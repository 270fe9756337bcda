/*
 * Passes each building call on to the SequenceNode behind the handle, which does the placing and
 * logs refusals. A call on a dead handle is dropped silently, and the node's true or false result
 * is not passed on, so a chain continues either way.
 */
#include "engine/tween/Sequence.h"

#include "engine/GameCode.h"
#include "engine/Log.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceNode>& node) : Tween(node) {}

// The isSequence check is what makes the static cast valid, since node_ is held as a plain
// TweenNode.
std::shared_ptr<SequenceNode> Sequence::LiveSequence() const {
    auto n = Live();
    if (!n || !n->isSequence) return nullptr;
    return std::static_pointer_cast<SequenceNode>(n);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = LiveSequence()) s->Append(tween.node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = LiveSequence()) s->Join(tween.node());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto s = LiveSequence()) s->Insert(atSeconds, tween.node(), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = LiveSequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = LiveSequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The loop duration is the current end of the timeline: after two appended tweens of 1 s, the
    // callback lands at 2 s.
    if (auto s = LiveSequence())
        s->InsertCallback(s->LoopDuration(), Guarded("sequence callback", std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto s = LiveSequence())
        s->InsertCallback(atSeconds, Guarded("sequence callback", std::move(callback)));
    return *this;
}

}  // namespace engine
