/*
 * Plays animations on tracks by moving each entry's track time and queuing callbacks for what that
 * passes. Public changes alter the tracks through Remove, SetCurrent and Advance, which only Push
 * callbacks; Drain then runs them, so a listener sees the tracks after the whole change. Apply
 * reads the resulting times into a skeleton's pose and queues nothing. Entries on a track form a
 * chain through next_, with the current one at its head.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
    for (auto& e : tracks_)
        if (e) e->active_ = false;
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("animation track out of range: " + std::to_string(track));
        return nullptr;
    }
    const AnimationData* anim = data_->FindAnimation(animation);
    if (!anim) {
        Log::Warning("animation not found: " + animation + " in " + data_->name());
        return nullptr;
    }
    return std::make_shared<TrackEntry>(track, data_, *anim, loop);
}

// The entry is made first, so a failure leaves the track untouched. Remove comes before SetCurrent
// so that the old entry's End is queued ahead of the new one's Start.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = Make(track, animation, loop);
    if (!entry) return nullptr;
    Remove(track);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         float delay) {
    auto entry = Make(track, animation, loop);
    if (!entry) return nullptr;
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    if (!last) {
        // Track time starts below zero and counts up; Advance fires nothing until it passes 0.
        entry->trackTime_ = -std::max(delay, 0.f);
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    while (last->next_) last = last->next_;
    if (delay <= 0) {
        // From the end of the previous entry: the end of its current cycle when it loops, now when it has
        // already played once.
        const float d = last->duration();
        const float t = std::max(last->trackTime_, 0.f);
        // The delay is measured in the previous entry's track time. With d = 2 and t = 5, a
        // looping entry gives 2 * (1 + 2) = 6, the end of its third cycle, and a delay of -0.5
        // makes that 5.5. A once-only entry gives 2 at t = 1, but 3 at t = 3. An entry still
        // waiting in the queue has t = 0 and so gives one duration.
        if (d > 0) delay += last->loop ? d * (1 + std::floor(t / d)) : std::max(d, t);
        delay = std::max(delay, 0.f);
    }
    entry->delay_ = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= trackCount()) return;
    Remove(track);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) Remove(i);
    Drain();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= trackCount()) return nullptr;
    return tracks_[size_t(track)];
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    // Tracks skipped over by the resize hold null, which is why every loop over the tracks tests
    // for it.
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
    entry->active_ = true;
    tracks_[size_t(track)] = entry;
    Push(Kind::Start, entry);
}

void AnimationState::Remove(int track) {
    if (track < 0 || size_t(track) >= tracks_.size()) return;
    std::shared_ptr<TrackEntry> current = std::move(tracks_[size_t(track)]);
    tracks_[size_t(track)] = nullptr;
    if (!current) return;
    current->active_ = false;
    // Callers may still hold the removed entry, so its chain is cut here rather than left to its
    // destruction.
    current->next_ = nullptr;  // queued entries that never started go with it
    Push(Kind::End, current);
}

void AnimationState::Update(float delta) {
    const float scaled = std::max(delta * timeScale, 0.f);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const TrackEntry* e = tracks_[i].get();
        if (!e) continue;
        const float step = scaled * std::max(e->timeScale, 0.f);
        if (step <= 0) continue;
        float from = e->trackTime_;
        float to = from + step;
        if (!e->next_ || to < e->next_->delay_) {  // the usual frame: nothing takes over the track
            Advance(tracks_[i], from, to);
            continue;
        }
        std::shared_ptr<TrackEntry> current = tracks_[i];  // SetCurrent replaces the track's owner
        // A loop, since one long step can run through several short queued entries.
        while (current->next_ && to >= current->next_->delay_) {
            std::shared_ptr<TrackEntry> next = current->next_;
            // Only this step's time carries over, so a late queue never skips into the middle of the next
            // one.
            const float switchAt = std::max(next->delay_, from);
            Advance(current, from, switchAt);
            current->next_ = nullptr;
            current->active_ = false;
            Push(Kind::End, current);
            SetCurrent(int(i), next);
            from = 0;
            to = to - switchAt;
            current = next;
        }
        Advance(current, from, to);
    }
    Drain();
}

// Events are picked from the half-open span [from, to), so one lying exactly on a step's end fires
// in the following step and never twice.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    entry->trackTime_ = to;
    if (to <= 0 || to <= from) return;
    const float a = std::max(from, 0.f);
    const float d = entry->duration();
    const auto& events = entry->animation().events;
    auto fire = [&](auto&& pick) {
        for (const EventData& e : events)
            if (pick(e.time)) Push(Kind::Event, entry, &e);
    };

    if (!entry->loop) {
        // Events at or beyond the duration would fall outside the span, so they fire with the
        // completing step, just before Complete. completed_ keeps later steps, which still satisfy
        // to >= d, from completing again.
        const bool completes = !entry->completed_ && to >= d;
        fire([&](float t) { return (t >= a && t < std::min(to, d)) || (completes && t >= d); });
        if (completes) {
            entry->completed_ = true;
            Push(Kind::Complete, entry);
        }
        return;
    }
    // This also keeps a zero duration away from the divisions below.
    if (d <= 0 || to - a >= d) {  // a whole cycle or more in one step: every event once
        fire([](float) { return true; });
        Push(Kind::Complete, entry);
        return;
    }
    // The step is shorter than a cycle here, so it crosses at most one boundary. With d = 1, a =
    // 1.75 and to = 2.25, the cycles are 1 and 2, lastT is 0.75 and nowT 0.25: events from 0.75 on
    // fire, then Complete, then those before 0.25.
    const float cycleA = std::floor(a / d), cycleB = std::floor(to / d);
    const float lastT = a - cycleA * d, nowT = to - cycleB * d;
    if (cycleB > cycleA) {
        fire([&](float t) { return t >= lastT; });
        Push(Kind::Complete, entry);
        fire([&](float t) { return t < nowT; });
    } else {
        fire([&](float t) { return t >= lastT && t < nowT; });
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Written over the last pose in place: every figure applies every frame, mostly the same animations.
    std::vector<PoseTrack>& pose = skeleton.poseToWrite();
    // Animations of the skeleton's own data live as long as it: only those may stand for their names.
    const bool ownData = &skeleton.data() == data_.get();
    // Counts the pose entries written; tracks that are passed over leave no gap, so an entry's
    // index may differ from its track number.
    size_t n = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const auto& e = tracks_[i];
        if (!e || e->trackTime_ < 0) continue;
        if (n == pose.size()) pose.emplace_back();
        PoseTrack& p = pose[n++];
        p.track = int(i);
        const AnimationData* source = ownData ? &e->animation() : nullptr;
        // An equal source pointer proves the name is already right and skips the string
        // comparison. For a skeleton with other data source stays null, and the name is compared
        // each time.
        if (!source || p.source != source) {
            if (p.animation != e->animationName()) p.animation = e->animationName();
            p.source = source;
        }
        p.time = e->AnimationTime();
        p.normalizedTime = e->NormalizedTimeAt(p.time);
    }
    // Drops what is left from an earlier pose that had more tracks.
    pose.resize(n);
}

void AnimationState::Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event) {
    queue_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    // A change made inside a callback only appends; running the queue here would overtake
    // callbacks already waiting.
    if (draining_) return;  // the outer drain reaches what this change queued
    if (queue_.empty()) return;
    // Null when no shared_ptr owns the state, in which case nothing protects it from being
    // destroyed by a callback.
    const auto self = weak_from_this().lock();  // a callback may drop the last owner of this state
    draining_ = true;
    // The size is read again on each pass, so callbacks appended meanwhile run in this same loop.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Queued q = queue_[i];  // a copy: callbacks may append and so move the queue
        TrackEntry& e = *q.entry;
        switch (q.kind) {
            case Kind::Start:
                e.Start.Invoke(e);
                Start.Invoke(e);
                break;
            case Kind::Complete:
                e.Complete.Invoke(e);
                Complete.Invoke(e);
                break;
            case Kind::End:
                e.End.Invoke(e);
                End.Invoke(e);
                break;
            case Kind::Event:
                e.Event.Invoke(e, *q.event);
                Event.Invoke(e, *q.event);
                break;
        }
    }
    // Cleared only after the loop, as its index counts from the queue's start.
    queue_.clear();
    draining_ = false;
}

}  // namespace engine
