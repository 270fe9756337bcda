#pragma once
// Animations by name on numbered tracks, as state with durations from the skeleton data. Each track holds a
// current entry and a queue of entries to follow. Update(delta) advances every track by delta seconds (times
// timeScale and the entry's timeScale); a looping entry wraps, a once-only entry holds at its end and stays
// current until it is replaced or cleared; a queued entry takes over once the entry before it has run for
// the queued one's delay, the time left over carried into it. Apply writes each track's animation and time
// into a skeleton's pose (later tracks show over earlier ones).
//
// Callbacks (the entry's list first, then the state's):
//   Start     an entry becomes current (SetAnimation, AddAnimation on an empty track, a queued one taking
//             over)
//   Complete  an entry reaches the end of its animation: once for a once-only entry, once per Update in
//             which a looping entry wraps
//   End       a current entry leaves its track (replaced, cleared, or followed by a queued one); queued
//             entries that never started are dropped without callbacks
//   Event     an animation's event time is passed (at most once per event and Update)
// Changes during callbacks: callbacks never run in the middle of a change. Each change (Update, Set, Add,
// Clear) first completes its effect on the tracks, queuing its callbacks, and then runs the queue in order. A
// callback may set, add or clear animations and even drop the state (the state keeps itself alive until the
// queue is empty): the callbacks of those changes are appended to the same queue and run after the ones
// already queued. Within one list, CallbackList's rules hold (added listeners run from the next call on).
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/CallbackList.h"

namespace engine {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
  public:
    static constexpr int kMaxTracks = 64;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Its entries are no longer active (no End callbacks run).
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }
    float timeScale = 1;

    // Plays the animation now on the track, replacing its entry and queue. Null, with a warning, when the
    // data has no such animation or the track index lies outside 0 .. kMaxTracks - 1 (the track is kept).
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queues the animation after the track's last entry, starting `delay` seconds after that entry started;
    // a delay <= 0 counts from that entry's duration (0: right when it first completes). On an empty track it
    // becomes current at once, held at its first frame for `delay` seconds. Null as for SetAnimation.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop,
                                             float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    // The track's current entry, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Tracks used so far (some may be empty).
    int trackCount() const { return int(tracks_.size()); }

    void Update(float delta);
    void Apply(Skeleton& skeleton) const;

    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;
    CallbackList<TrackEntry&, const EventData&> Event;

  private:
    enum class Kind { Start, Complete, End, Event };
    struct Queued {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        const EventData* event;
    };

    std::shared_ptr<TrackEntry> Make(int track, const std::string& animation, bool loop);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void Remove(int track);
    // Moves the entry from `from` to `to` seconds of track time, queuing its events and completion.
    void Advance(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Queued> queue_;
    bool draining_ = false;
};

}  // namespace engine
