/*
 * Keeps a sorted list of tweens and callbacks and moves them all to one timeline time. Building
 * calls place entries and are refused once the sequence has started or died. Render compares the
 * new time with lastTime_ to find the direction and the entries touched, so loop starts and
 * rewinds must set lastTime_ to match where the next pass begins. Nested tweens can run callbacks
 * that kill or move this sequence, so Render checks for that after each one.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {

// end_ covers only intervals and callbacks, so the ends of the tweens are compared with it.
double SequenceNode::ComputeLoopDuration() const {
    double d = end_;
    for (const Entry& e : entries_) d = std::max(d, e.start + Length(e));
    return d;
}

bool SequenceNode::CanChange(const char* what) const {
    if (killed || started) {
        Log::Warning(std::string("Sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

// An entry goes after those with an equal start, which keeps insertion order among ties. Render
// stops at the first entry not yet reached and depends on this sorting.
void SequenceNode::Place(Entry entry) {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(it, std::move(entry));
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& node, bool join) {
    if (!CanChange(join ? "Join" : "Insert")) return false;
    if (!node || node->killed) {
        Log::Warning("Sequence: a dead tween cannot be added");
        return false;
    }
    if (node->nested || node->started) {
        Log::Warning("Sequence: only a new tween that is not in a sequence can be added");
        return false;
    }
    // Checking the whole parent chain also refuses adding an outer sequence to one nested inside
    // it, which would make each own the other.
    for (const TweenNode* p = this; p; p = p->parent)
        if (p == node.get()) {
            Log::Warning("Sequence: a sequence cannot contain itself");
            return false;
        }
    if (node->EffectiveLoops() < 0) {
        Log::Warning("Sequence: endless loops inside a sequence play once");
        node->loops = 1;
    }
    at = std::max(0.0, at);
    // Once nested is set, the manager no longer steps the tween itself.
    node->nested = true;
    TweenNode::NoteLeaving();
    node->parent = this;
    node->delayDone = true;
    // The delay becomes part of the start and is then cleared, so it is not waited for twice.
    // lastInsert_ leaves it out: after a tween inserted at 2 s with a delay of 0.5 s, a joined one
    // starts at 2 s, not 2.5 s.
    const double start = at + std::max(0.0, node->delay);
    node->delay = 0;
    lastInsert_ = at;
    Place({start, node, {}});
    return true;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("InsertCallback")) return false;
    at = std::max(0.0, at);
    // A callback has no length, so end_ must reach it or the timeline could finish before it.
    end_ = std::max(end_, at);
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceNode::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval")) return false;
    end_ = LoopDuration() + std::max(0.0, seconds);
    return true;
}

bool SequenceNode::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval")) return false;
    seconds = std::max(0.0, seconds);
    for (Entry& e : entries_) e.start += seconds;
    end_ += seconds;
    // The Join position shifts as well, so the next joined tween still lines up with the last one
    // added.
    lastInsert_ += seconds;
    return true;
}

void SequenceNode::Render(int, double t, float, bool, bool events) {
    const uint32_t g = gen;
    auto stale = [&] { return killed || gen != g; };
    const double from = lastTime_;
    // Stored before anything runs, so a rewind made by a callback is not overwritten afterwards.
    lastTime_ = t;
    if (t + kEps >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            const double len = Length(e);
            if (e.start > t + kEps) break;  // sorted: nothing later is reached yet
            if (!e.node) {
                if (events && e.start > from + kEps && e.callback) {
                    e.callback();
                    if (stale()) return;
                }
                continue;
            }
            TweenNode& n = *e.node;
            if (n.killed) continue;
            // A tween from 1 s to 3 s in a pass from 2.9 to 3.2 is still reached, and the clamp
            // below puts it exactly on its end; from 3.2 on it is skipped. One without length has
            // only its start to cross, like a callback.
            const bool reached = len > 0 ? e.start + len > from + kEps : e.start > from + kEps;
            if (!reached) continue;
            if (!n.CheckTarget()) {
                if (stale()) return;
                continue;
            }
            if (!n.started) {
                n.EnsureStarted();
                if (stale()) return;
                if (n.killed) continue;
            }
            n.GotoElapsed(std::clamp(t - e.start, 0.0, len), events);
            if (stale()) return;
        }
        return;
    }
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (!e.node || e.node->killed || !e.node->started) continue;
        const double len = Length(e);
        // Skips tweens that begin at or after the old time or end by the new one. Going from 3.2
        // back to 2.5, a tween from 1 s to 3 s is rendered at 1.5 s.
        if (e.start >= from - kEps || e.start + len <= t + kEps) continue;
        if (!e.node->CheckTarget()) {
            if (stale()) return;
            continue;
        }
        e.node->GotoElapsed(std::clamp(t - e.start, 0.0, len), false);
        if (stale()) return;
    }
}

void SequenceNode::RewindNested() {
    for (size_t i = entries_.size(); i-- > 0;) {
        const auto& n = entries_[i].node;
        if (n && !n->killed) n->Rewind();
    }
    // A time below 0 makes entries at 0 count as newly crossed.
    lastTime_ = -1;
}

void SequenceNode::OnLoopStart(int loopIndex) {
    if (loopType == LoopType::Yoyo)
        lastTime_ = loopIndex % 2 == 1 ? LoopDuration() : -1;
    else
        RewindNested();
}

void SequenceNode::ResetContent() {
    RewindNested();
}

void SequenceNode::OnKilled() {
    for (const Entry& e : entries_)
        if (e.node) e.node->Kill();
}

}  // namespace engine
