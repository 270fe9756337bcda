#pragma once
// A timeline of nested tweens and callbacks, each placed at a start time; it owns its nested tweens and
// drives them (their own delay is folded into their start, their pause, time kind and auto-kill are not
// used). Entries are kept in order of start time, then insertion.
//
// Playing forward from a to b renders, in that order, every nested tween whose span meets (a, b] and runs
// every callback placed in (a, b]. Playing backward (yoyo) renders the nested tweens in reverse order and
// runs no callbacks. A restart loop rewinds the nested tweens (last first, so the earliest start value of a
// shared property wins) and plays again, callbacks at 0 included. A nested tween whose target is gone is
// killed (its OnKill runs) and skipped, like one killed by target during a pass; the sequence goes on. The
// timeline is fixed once the sequence starts (additions are refused). Killing it kills every nested tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode : public TweenNode {
  public:
    SequenceNode() { isSequence = true; }

    double ComputeLoopDuration() const override;

    // Adds a tween at `at` seconds; false (with a warning) when it cannot be nested here.
    bool Insert(double at, const std::shared_ptr<TweenNode>& node, bool join);
    bool Append(const std::shared_ptr<TweenNode>& node) { return Insert(LoopDuration(), node, false); }
    bool Join(const std::shared_ptr<TweenNode>& node) { return Insert(lastInsert_, node, true); }
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);

    // Nested tweens in timeline order (Kill by target looks into them).
    template <class F>
    void ForEachNested(F&& f) const {
        for (const Entry& e : entries_)
            if (e.node) f(e.node);
    }

  protected:
    void Render(int loopIndex, double t, float x, bool backward, bool events) override;
    void OnLoopStart(int loopIndex) override;
    void ResetContent() override;
    void OnKilled() override;

  private:
    struct Entry {
        double start;
        std::shared_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
    };
    bool CanChange(const char* what) const;
    void Place(Entry entry);
    void RewindNested();
    static double Length(const Entry& e) { return e.node ? e.node->TotalDuration() : 0; }

    std::vector<Entry> entries_;
    double end_ = 0;         // end of appended intervals and callbacks
    double lastInsert_ = 0;  // where Join places the next tween
    double lastTime_ = -1;   // the last rendered timeline time; -1 before the start
};

}  // namespace engine
