#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween (it has a delay, loops,
// callbacks and controls of its own). Build it before its first frame; additions after it started are ignored
// with a warning. An added tween must be new (not started, not in a sequence); the sequence then owns it.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::To(...));           // at the current end of the timeline
//   s.Join(Tweens::To(...));             // at the start of the tween added last
//   s.AppendInterval(0.5f);              // the end moves on by 0.5 s
//   s.AppendCallback([] { ... });        // runs when the timeline reaches it
//   s.SetLoops(-1, LoopType::Yoyo);     // the whole timeline, back and forth
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceNode>& node);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    std::shared_ptr<SequenceNode> LiveSequence() const;
};

}  // namespace engine
