/*
 * Steps an animation state by hand and checks its track times, its queues and the order of its
 * callbacks. The fixture turns the state's four signals into strings, and a test takes that list
 * after each stretch of time and compares it whole, so a missing, doubled or misplaced callback
 * fails. Expected times follow from the durations and event times of the hero test data. Where the
 * visible result matters, the state is applied to a skeleton and the resulting pose is read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace {
// Records the state's callbacks as "<kind> <animation>".
class AnimationStateTest : public skeleton_test::SkeletonAssets {
  protected:
    // The base set-up has to come first, because it writes the file that Hero() loads. The
    // recording listeners are added before those of a test, so their entries come first when both
    // hear the same signal.
    void SetUp() override {
        SkeletonAssets::SetUp();
        data = Hero();
        state = std::make_shared<AnimationState>(data);
        state->Start.AddListener([this](TrackEntry& e) { seen.push_back("start " + e.animationName()); });
        state->Complete.AddListener(
            [this](TrackEntry& e) { seen.push_back("complete " + e.animationName()); });
        state->End.AddListener([this](TrackEntry& e) { seen.push_back("end " + e.animationName()); });
        state->Event.AddListener(
            [this](TrackEntry&, const EventData& ev) { seen.push_back("event " + ev.name); });
    }
    // Steps the state by `seconds` in frames of 1/60 s.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when
        // the product falls just below a whole number. Run(0.55) makes 33 steps.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) state->Update(1.f / 60);
    }
    // Returns what was recorded and leaves the list empty, so each check sees just the callbacks
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<AnimationState> state;
    std::vector<std::string> seen;
};
}  // namespace

TEST_F(AnimationStateTest, ALoopingAnimationWrapsAndCompletesEveryCycle) {
    auto stand = state->SetAnimation(0, "Stand", true);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start Stand"}));
    Run(0.5);
    EXPECT_NEAR(stand->NormalizedTime(), 0.5f, 1e-4);
    EXPECT_TRUE(Take().empty());
    Run(0.75);
    // 0.5 + 0.75 = 1.25 s on an animation of 1 s leaves 0.25 s in the second cycle.
    EXPECT_NEAR(stand->AnimationTime(), 0.25f, 1e-4) << "wrapped";
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Stand"}));
    Run(2);
    // The track time goes from 1.25 to 3.25 and passes the cycle ends at 2 and 3.
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Stand", "complete Stand"}));
    EXPECT_EQ(state->GetCurrent(0), stand) << "a looping entry stays";

    // From 3.25 to 6.75 the step passes the ends at 4, 5 and 6.
    state->Update(3.5f);  // one long frame: one completion, not three
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Stand"}));
}

TEST_F(AnimationStateTest, AOnceAnimationCompletesOnceAndHoldsItsEnd) {
    auto attack = state->SetAnimation(1, "Attack", false);
    std::vector<std::string> own;
    attack->Complete.AddListener([&](TrackEntry& e) { own.push_back("own " + e.animationName()); });
    // Drops the "start Attack" entry so that the next check can expect silence.
    Take();
    Run(0.2);
    EXPECT_TRUE(Take().empty());
    Run(0.1);
    // The time is now 0.3 s, past the hit at 0.25 but short of the end at 0.5.
    EXPECT_EQ(Take(), (std::vector<std::string>{"event hit"}));
    Run(0.3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Attack"}));
    EXPECT_EQ(own, (std::vector<std::string>{"own Attack"})) << "the entry's own list runs too";
    Run(2);
    EXPECT_TRUE(Take().empty()) << "no second completion";
    EXPECT_TRUE(attack->IsComplete());
    EXPECT_FLOAT_EQ(attack->NormalizedTime(), 1);
    EXPECT_EQ(state->GetCurrent(1), attack) << "held at its end until replaced";

    Skeleton skeleton(data);
    state->Apply(skeleton);
    ASSERT_EQ(skeleton.pose().size(), 1u);
    // The pose holds one entry per shown track, not per track index: track 1 is at position 0
    // because track 0 is empty.
    EXPECT_EQ(skeleton.pose()[0].track, 1);
    EXPECT_EQ(skeleton.pose()[0].animation, "Attack");
    EXPECT_FLOAT_EQ(skeleton.pose()[0].normalizedTime, 1);
}

TEST_F(AnimationStateTest, EventsFireOncePerPassEvenAcrossAWrap) {
    state->SetAnimation(0, "Run", true);
    Take();
    // The step event lies at 0.3 in a cycle of 0.6 s, so it is due at 0.3, 0.9 and so on in track
    // time.
    Run(0.4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event step"}));
    Run(0.3);  // 0.7: wraps at 0.6, the step at 0.3 is not reached again yet
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Run"}));
    Run(0.3);  // 1.0: passes 0.9
    EXPECT_EQ(Take(), (std::vector<std::string>{"event step"}));
}

TEST_F(AnimationStateTest, ClearingEndsTheCurrentEntriesAndDropsTheirQueues) {
    auto stand = state->SetAnimation(0, "Stand", true);
    state->AddAnimation(0, "Run", true);
    state->SetAnimation(2, "Die", false);
    Take();
    state->ClearTrack(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end Die"}));
    EXPECT_EQ(state->GetCurrent(2), nullptr);
    state->ClearTracks();
    // The entry that is playing reports its end, while a queued one is dropped in silence.
    EXPECT_EQ(Take(), (std::vector<std::string>{"end Stand"}))
        << "the queued Run never started: no callbacks";
    EXPECT_FALSE(stand->active());
    Run(2);
    EXPECT_TRUE(Take().empty());
    // Clearing a track that was never used, or clearing twice, must record nothing.
    state->ClearTrack(9);  // an unused track
    state->ClearTracks();
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimationStateTest, SettingReplacesTheEntryWithEndBeforeStart) {
    state->SetAnimation(0, "Stand", true);
    Take();
    state->SetAnimation(0, "Run", true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end Stand", "start Run"}));
}

TEST_F(AnimationStateTest, AnAddedAnimationFollowsWhenThePreviousCompletes) {
    auto attack = state->SetAnimation(0, "Attack", false);
    auto stand = state->AddAnimation(0, "Stand", true);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(attack->next(), stand);
    // With no delay given, the new entry waits for the end of the one before it, here the 0.5 s of
    // Attack.
    EXPECT_FLOAT_EQ(stand->delay(), 0.5f);
    Take();
    Run(0.4);
    EXPECT_EQ(state->GetCurrent(0), attack);
    Run(0.2);
    // All four callbacks fall within this stretch, from 0.4 to 0.6 s: the old entry completes and
    // ends before the new one starts.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"event hit", "complete Attack", "end Attack", "start Stand"}));
    EXPECT_EQ(state->GetCurrent(0), stand);
    // 0.6 s have run and the switch was due at 0.5, which leaves 0.1 s for Stand.
    EXPECT_NEAR(stand->trackTime(), 0.1f, 1e-4) << "the time past the switch carries over";

    // Behind a looping entry it waits for the end of the running cycle.
    Run(0.2);
    auto run = state->AddAnimation(0, "Run", false);
    // Stand is at 0.3 s, so its running cycle ends at 1.0 s of its own track time; the delay
    // counts from the start of that entry, not from now.
    EXPECT_NEAR(run->delay(), 1.0f, 1e-4);
    // Brings Stand to 0.95 s, just short of the switch; the next 0.1 s passes it.
    Run(0.65);
    EXPECT_EQ(state->GetCurrent(0), stand);
    Run(0.1);
    EXPECT_EQ(state->GetCurrent(0), run);
}

TEST_F(AnimationStateTest, AnAddedAnimationOnAnEmptyTrackStartsAfterItsDelay) {
    auto die = state->AddAnimation(2, "Die", false, 0.5f);
    // The entry becomes current and reports its start at once, although its time stands at 0 until
    // the delay is over.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start Die"}));
    Run(0.4);
    EXPECT_FLOAT_EQ(die->NormalizedTime(), 0);
    Skeleton skeleton(data);
    state->Apply(skeleton);
    EXPECT_TRUE(skeleton.pose().empty()) << "not shown while waiting";
    Run(0.2);
    // 0.6 s have passed, of which 0.5 were delay.
    EXPECT_NEAR(die->AnimationTime(), 0.1f, 1e-4);
    Run(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Die"}));
}

TEST_F(AnimationStateTest, ApplyingAgainToOneSkeletonFollowsTheTracksAsTheyChange) {
    Skeleton skeleton(data);
    // Applies the state to the same skeleton each time, so anything left over from an earlier pose
    // would show in the result.
    auto pose = [&] {
        state->Apply(skeleton);
        std::vector<std::string> out;
        for (const PoseTrack& p : skeleton.pose()) out.push_back(std::to_string(p.track) + " " + p.animation);
        return out;
    };
    state->SetAnimation(0, "Stand", true);
    state->SetAnimation(2, "Die", false);
    EXPECT_EQ(pose(), (std::vector<std::string>{"0 Stand", "2 Die"}));
    state->ClearTrack(0);
    EXPECT_EQ(pose(), (std::vector<std::string>{"2 Die"})) << "the track below goes, the later one moves up";
    state->SetAnimation(0, "Run", true);
    state->SetAnimation(1, "Attack", false);
    EXPECT_EQ(pose(), (std::vector<std::string>{"0 Run", "1 Attack", "2 Die"}));
    Run(0.25);
    state->Apply(skeleton);
    // Position 1 is Attack, which was set just before this run: 0.25 s of its 0.5 s is half.
    EXPECT_NEAR(skeleton.pose()[1].normalizedTime, 0.5f, 1e-3);
    EXPECT_NEAR(skeleton.pose()[1].time, 0.25f, 1e-3);
    std::vector<PoseTrack> edited = skeleton.pose();  // a pose set from outside, then applied over
    // The track numbers still match and just the name differs, so applying must compare or rewrite
    // the name as well as the track.
    edited[0].animation = "Stand";
    skeleton.SetPose(edited);
    EXPECT_EQ(pose(), (std::vector<std::string>{"0 Run", "1 Attack", "2 Die"}));
    state->ClearTracks();
    EXPECT_TRUE(pose().empty());
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksWarnAndKeepTheTrack) {
    auto stand = state->SetAnimation(0, "Stand", true);
    // A failed call returns null and leaves the entry in place, so a caller must check the result
    // before using it.
    EXPECT_EQ(state->SetAnimation(0, "Fly", true), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "animation not found: Fly in hero"));
    EXPECT_EQ(state->GetCurrent(0), stand);
    EXPECT_EQ(state->SetAnimation(-1, "Stand", true), nullptr);
    // Valid tracks run from 0 to kMaxTracks - 1, so the limit itself is already refused.
    EXPECT_EQ(state->AddAnimation(AnimationState::kMaxTracks, "Stand", true), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "animation track out of range: 64"));
    // Refused calls must not add tracks; track 0 is the single one in use.
    EXPECT_EQ(state->trackCount(), 1);
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndZeroStandsStill) {
    auto stand = state->SetAnimation(0, "Stand", true);
    state->timeScale = 0.5f;
    stand->timeScale = 2;
    // The state's 0.5 times the entry's 2 gives normal speed, so 0.25 s of steps move the track by
    // 0.25 s.
    Run(0.25);
    EXPECT_NEAR(stand->trackTime(), 0.25f, 1e-4);
    state->timeScale = 0;
    Run(1);
    EXPECT_NEAR(stand->trackTime(), 0.25f, 1e-4);
    state->timeScale = 1;
    state->Update(-1);
    EXPECT_NEAR(stand->trackTime(), 0.25f, 1e-4) << "no running backwards";
}

// Callbacks that change the state run after the change in progress has finished; what they change queues
// behind the callbacks already due.
TEST_F(AnimationStateTest, CallbacksMayChangeTheStateTheyAreCalledFrom) {
    auto attack = state->SetAnimation(1, "Attack", false);
    state->SetAnimation(0, "Stand", true);
    // On completion the unit goes back to standing: clear everything and loop Stand (as the units do).
    int completions = 0;
    state->Complete.AddListener([&](TrackEntry& e) {
        // The signal belongs to the whole state and also fires for Stand; without this check each
        // cycle of Stand would clear and restart the tracks.
        if (e.animationName() != "Attack") return;
        ++completions;
        state->ClearTracks();
        state->SetAnimation(0, "Stand", true);
        state->Complete.AddListener([&](TrackEntry&) { seen.push_back("late listener"); });
    });
    Take();
    Run(0.55);
    // Clearing ends the tracks in ascending order, so Stand on track 0 comes before Attack on
    // track 1. Both ends and the new start wait until the completion has been delivered.
    EXPECT_EQ(Take(), (std::vector<std::string>{"event hit", "complete Attack", "end Stand", "end Attack",
                                                "start Stand"}))
        << "the listener added during the pass did not run in it";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "Stand");
    Run(1.1);
    // Stand passes its first cycle end at 1 s, and the listener added in the earlier pass now
    // takes part.
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete Stand", "late listener"}));

    // A listener removing itself during the pass runs no more.
    ListenerId once;
    int onceCalls = 0;
    // The id is captured by reference because it is assigned only when AddListener returns; the
    // listener reads it later, when End first fires.
    once = state->End.AddListener([&](TrackEntry&) {
        ++onceCalls;
        state->End.RemoveListener(once);
    });
    state->SetAnimation(0, "Run", true);
    // The first change ends Stand and calls the listener, the second ends Run and must no longer
    // reach it.
    state->SetAnimation(0, "Stand", true);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_FALSE(attack->active());
}

TEST_F(AnimationStateTest, ACallbackMayDropTheLastOwnerOfTheState) {
    state->SetAnimation(0, "Attack", false);
    bool after = false;
    state->Complete.AddListener([&](TrackEntry&) { state.reset(); });
    // A weak pointer watches the state's lifetime without prolonging it.
    std::weak_ptr<AnimationState> weak = state;
    state->Complete.AddListener([&](TrackEntry&) { after = true; });
    // The shared pointer is emptied while Update runs, so the call goes through a plain pointer,
    // which must not be used afterwards.
    AnimationState* raw = state.get();
    // One step of 1 s carries Attack past its end at 0.5 s and so fires Complete.
    raw->Update(1);
    EXPECT_TRUE(after) << "the queue ran to its end";
    EXPECT_TRUE(weak.expired()) << "and then the state went";
}
