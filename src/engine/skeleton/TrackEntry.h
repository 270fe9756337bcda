#pragma once
// One animation played on one track of an AnimationState: its animation, looping, time and its own
// callback lists (run before the state's lists of the same kind; see AnimationState for when they run).
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/CallbackList.h"

namespace engine {

class TrackEntry {
  public:
    // `animation` belongs to `data`, which the entry keeps alive.
    TrackEntry(int track, std::shared_ptr<const SkeletonData> data, const AnimationData& animation, bool loop)
        : loop(loop), track_(track), data_(std::move(data)), animation_(&animation) {}

    bool loop;
    float timeScale = 1;  // multiplies the state's time for this entry

    int trackIndex() const { return track_; }
    const AnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    float duration() const { return animation_->duration; }

    // Seconds since the entry started; negative while its start is delayed.
    float trackTime() const { return trackTime_; }
    // Seconds to wait, on the entry before it, before this queued entry starts.
    float delay() const { return delay_; }
    // Seconds into the animation: wrapped when looping, held at the end once it has played once.
    float AnimationTime() const;
    // AnimationTime as 0..1 of the duration (1 for an animation of no length that has started).
    float NormalizedTime() const { return NormalizedTimeAt(AnimationTime()); }
    // NormalizedTime from an AnimationTime() already read.
    float NormalizedTimeAt(float animationTime) const;
    // The animation has reached its end at least once.
    bool IsComplete() const { return trackTime_ >= animation_->duration; }
    // Whether it is (still) on its track; false once replaced or cleared, or when its state is gone.
    bool active() const { return active_; }
    // The entry queued to follow this one, or null.
    const std::shared_ptr<TrackEntry>& next() const { return next_; }

    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;
    CallbackList<TrackEntry&, const EventData&> Event;

  private:
    friend class AnimationState;
    int track_;
    std::shared_ptr<const SkeletonData> data_;
    const AnimationData* animation_;
    float trackTime_ = 0;
    float delay_ = 0;
    bool active_ = false;
    bool completed_ = false;  // a once-only entry has reported Complete
    std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine
