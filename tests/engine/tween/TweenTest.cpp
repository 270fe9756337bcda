// The tween handle: timing, delays, loops, callbacks and controls.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct TimingCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int framesToEnd;  // -1: never ends
};

// Scaled tweens need 60 frames divided by the scale, so 2 gives 30 and 0.5 gives 120. Unscaled
// ones take 60 whatever the scale.
const TimingCase kTiming[] = {
    {"scaled at 1", 1, false, 60}, {"scaled at 2", 2, false, 30},  {"scaled at 0.5", 0.5f, false, 120},
    {"scaled at 0", 0, false, -1}, {"unscaled at 0", 0, true, 60}, {"unscaled at 2", 2, true, 60},
};

}  // namespace

TEST_F(TweenTest, OneSecondTakesTheFramesItsTimeKindGives) {
    for (const TimingCase& c : kTiming) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        float v = 0;
        bool done = false;
        FloatTo(v, 1, 1).SetEase(Ease::Linear).SetUpdate(c.unscaled).OnComplete([&] { done = true; });
        // The limit of 600 lies well above the slowest case of 120 frames. At scale 0 it runs out
        // and gives -1, the value in the table.
        const int frames = FramesUntil([&] { return done; }, 600);
        EXPECT_EQ(frames, c.framesToEnd);
        EXPECT_EQ(v, c.framesToEnd < 0 ? 0.f : 1.f);
        // The tween at scale 0 is still alive and refers to locals of this iteration, so it has to
        // go before they do.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, HalfwayALinearTweenIsHalfway) {
    float v = 10;
    FloatTo(v, 20, 2).SetEase(Ease::Linear);
    Frame(60);
    EXPECT_NEAR(v, 15, 1e-3);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheRestOfTheFrameCounts) {
    float v = 0;
    int starts = 0;
    FloatTo(v, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    v = 3;  // the start value is read when the delay is over
    // One frame short of the 30 that the delay takes.
    Frame(29);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(v, 3);
    Frame(1);
    EXPECT_EQ(starts, 1);
    Frame(30);
    EXPECT_NEAR(v, 3 - 2.f * 0.5f, 1e-3);  // 0.5 s into a move from 3 to 1
    // The move lasts 60 frames after the 30 of delay. Half of it is done, so 30 remain.
    EXPECT_EQ(FramesUntil([&] { return v == 1; }), 30);
    EXPECT_EQ(starts, 1);
}

namespace {

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    double at;    // seconds played
    float value;  // of a linear 0 -> 1 tween of 1 s
    int stepCompletes;
    bool active;
};

// Yoyo plays every second loop backward: at 11.25 s eleven loops are done and the twelfth runs
// back, giving 1 - 0.25 = 0.75. Incremental starts each loop where the last one ended, so 1.5 s
// gives 1 + 0.5. A finite row whose loops are all played is no longer active.
const LoopCase kLoops[] = {
    {"restart, mid second loop", LoopType::Restart, 3, 1.5, 0.5f, 1, true},
    {"restart, at the end", LoopType::Restart, 3, 3.0, 1.f, 3, false},
    {"yoyo, on the way back", LoopType::Yoyo, 2, 1.25, 0.75f, 1, true},
    {"yoyo, back at the start", LoopType::Yoyo, 2, 2.0, 0.f, 2, false},
    {"yoyo, odd count ends at the end", LoopType::Yoyo, 3, 3.0, 1.f, 3, false},
    {"incremental, mid second loop", LoopType::Incremental, 3, 1.5, 1.5f, 1, true},
    {"incremental, at the end", LoopType::Incremental, 3, 3.0, 3.f, 3, false},
    {"restart for ever", LoopType::Restart, -1, 10.25, 0.25f, 10, true},
    {"yoyo for ever", LoopType::Yoyo, -1, 11.25, 0.75f, 11, true},
};

}  // namespace

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalOnTime) {
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        float v = 0;
        int steps = 0;
        Tween t =
            FloatTo(v, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // Rounds the product, since plain truncation would lose a frame if it came out slightly
        // below a whole number.
        Frame(int(std::lround(c.at * 60)));
        EXPECT_NEAR(v, c.value, 1e-3);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(t.IsActive(), c.active);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, CallbacksRunStartUpdateStepCompleteCompleteKill) {
    float v = 0;
    FloatTo(v, 1, 1)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frame(130);
    // Updates within a loop collapse into one entry, so the list shows the order and not the frame
    // count. On the last frame of a loop the update comes before the step, and OnStart is not
    // repeated for the second loop.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, OneLongFrameOverSeveralLoopsRunsEveryStepComplete) {
    float v = 0;
    int steps = 0;
    FloatTo(v, 1, 1).SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
    engine_.Step(3.5);
    // The step of 3.5 s passes three loop ends and stops halfway through the fourth loop.
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(v, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEndFirst) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        events.clear();
        float v = 0;
        Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
        Frame(30);
        // Without completing, only OnKill runs and the value stays at 0.5. With completing, the
        // value jumps to 1 and OnComplete runs before OnKill.
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(v, complete ? 1.f : 0.5f, 1e-3);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(events, expected);
        const float stopped = v;
        Frame(60);
        EXPECT_EQ(v, stopped);
        t.Kill();  // twice is harmless
        EXPECT_EQ(events.back(), "kill");
        // Counted over the whole list, because the second Kill must not run the callback again.
        EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), 1);
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndButNotForEndlessLoops) {
    float a = 0, b = 0;
    Tween finite = FloatTo(a, 1, 1).SetLoops(3, LoopType::Yoyo);
    Tween endless = FloatTo(b, 1, 1).SetEase(Ease::Linear).SetLoops(-1);
    Frame(15);
    finite.Complete();
    endless.Complete();
    endless.Kill(true);  // nothing to complete: just killed
    // An odd number of yoyo loops finishes on a forward one, so the end is 1 and not the start.
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(finite.IsActive());
    // Neither call moved the endless tween: it keeps the 15 of 60 frames it had played.
    EXPECT_NEAR(b, 0.25f, 1e-3);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndPlayGoesOn) {
    float v = 0;
    Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear);
    Frame(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frame(60);
    EXPECT_NEAR(v, 0.25f, 1e-3);
    t.Play();
    // The 60 frames spent in the pause do not count. Only the 45 that were missing are played.
    EXPECT_EQ(FramesUntil([&] { return v == 1; }), 45);
}

TEST_F(TweenTest, WithoutAutoKillACompleteTweenStaysForRestart) {
    float v = 0;
    int starts = 0, completes = 0;
    // Auto kill would end the tween on completion and leave Restart nothing to act on.
    Tween t = FloatTo(v, 1, 1).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    Frame(61);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(v, 0.f);  // the start is shown at once
    EXPECT_TRUE(t.IsPlaying());
    Frame(60);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(completes, 2);
    // OnStart belongs to the life of the tween and not to each play, so the restart does not run
    // it again, while OnComplete runs twice.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RestartRunsTheDelayAgainUnlessAskedNot) {
    for (bool includeDelay : {true, false}) {
        float v = 0;
        Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
        // The 30 frames of delay and 60 of movement finish the tween, which stays because auto
        // kill is off.
        Frame(90);
        t.Restart(includeDelay);
        Frame(30);
        // The 30 frames after the restart are either used up by the delay, leaving the start
        // value, or take the move halfway.
        EXPECT_NEAR(v, includeDelay ? 0.f : 0.5f, 1e-3) << includeDelay;
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, GotoJumpsPausesOrPlaysAndCompletesAtTheEnd) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completes; });
    // The position counts from the beginning across loops: 1.5 s is one complete loop and half of
    // the second. No frame has run yet, so Goto must also start the tween.
    t.Goto(1.5f);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Frame(10);
    EXPECT_NEAR(v, 0.5f, 1e-4);  // paused by Goto
    t.Goto(0.25f, true);
    EXPECT_NEAR(v, 0.25f, 1e-4);
    Frame(15);
    EXPECT_NEAR(v, 0.5f, 1e-3);
    // A position past the total of 2 s is held to the end and completes the tween like an ordinary
    // finish.
    t.Goto(5);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnceAndEndsAtTheCurrent) {
    float a = 1, b = 1, c = 1;
    // Without an argument the given end becomes the start and the current value becomes the end,
    // so this runs from 5 back to 1.
    FloatTo(a, 5, 1).SetDelay(1).From();
    FloatTo(b, 0, 1).From(3.f);
    // For a relative tween the From value is an offset from the current one as well.
    FloatTo(c, 0, 1).SetRelative().From(2.f);
    EXPECT_EQ(a, 5.f);  // already, although the tween waits
    EXPECT_EQ(b, 3.f);
    EXPECT_EQ(c, 3.f);  // 1 + 2
    // The first tween needs all of it, 60 frames of delay and 60 of movement.
    Frame(121);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(c, 1.f);
}

TEST_F(TweenTest, FromOfAnotherTypeIsRefusedLoudly) {
    float v = 1;
    // The type is only known at run time, so the mismatch is logged as an error and the value is
    // left alone.
    FloatTo(v, 0, 1).From(Vector2{1, 2});
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "From() value of another type"));
    EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    Vector2 p{10, 10};
    Tweens::To([&] { return p; }, [&](Vector2 x) { p = x; }, Vector2{5, -5}, 1).SetRelative();
    Frame(61);
    // The end is the start plus the offset, {10 + 5, 10 - 5}.
    EXPECT_EQ(p, (Vector2{15, 5}));
}

TEST_F(TweenTest, EveryValueTypeReachesItsEnd) {
    Vector2 v2{};
    Vector3 v3{};
    Vector4 v4{};
    Color c = Color::white();
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2, 4}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{1, 2, 3}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](Vector4 x) { v4 = x; }, Vector4{1, 1, 0.5f, 0}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 0}, 1).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_NEAR(v2.y, 2, 1e-3);
    EXPECT_NEAR(v3.z, 1.5, 1e-3);
    EXPECT_NEAR(v4.z, 0.25, 1e-3);
    EXPECT_NEAR(c.a, 0.5, 1e-3);
    Frame(31);
    EXPECT_EQ(v2, (Vector2{2, 4}));
    EXPECT_EQ(v3, (Vector3{1, 2, 3}));
    EXPECT_EQ(v4, (Vector4{1, 1, 0.5f, 0}));
    EXPECT_EQ(c, (Color{1, 1, 1, 0}));
}

TEST_F(TweenTest, AVirtualFloatHandsEveryValueToItsCallback) {
    std::vector<float> seen;
    Tweens::Float(2, 4, 0.5f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    Frame(40);
    // Half a second gives 30 calls, one per frame, and the ten further frames add none.
    ASSERT_EQ(seen.size(), 30u);
    // The fifteenth call comes at 0.25 s, halfway from 2 to 4.
    EXPECT_NEAR(seen[14], 3, 1e-3);
    EXPECT_EQ(seen.back(), 4.f);
}

TEST_F(TweenTest, AZeroSecondTweenEndsInItsFirstFrameEvenAtTimeScaleZero) {
    Time::SetTimeScale(0);
    float v = 0;
    bool done = false;
    // Endless loops of no length could never use up any time, so such a tween must complete in its
    // first step instead of looping.
    FloatTo(v, 1, 0).SetLoops(-1).OnComplete([&] { done = true; });
    Frame();
    EXPECT_EQ(v, 1.f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TimingSettingsOfAStartedTweenAreIgnored) {
    float v = 0;
    Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear);
    Frame(30);
    // The tween is halfway through, so a delay accepted now would keep it from ending on frame 60.
    t.SetDelay(5);
    Frame(30);
    EXPECT_EQ(v, 1.f);
}

TEST(TweenHandle, AHandleOutlivesItsEngineHarmlessly) {
    Tween t;
    float v = 0;
    {
        // The inner scope destroys the engine while the handle and the float live on.
        Engine engine;
        t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1);
        engine.RunFrames(10);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    // The calls from here on go to a dead handle and must do nothing. The value staying below 1
    // shows that completing did not reach the setter.
    t.Kill(true);
    t.Goto(1);
    t.SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_LT(v, 1.f);
}

TEST(TweenHandle, WithoutAnEngineFactoriesGiveADeadHandleAndSayWhy) {
    // A current engine would make the factory succeed, so the test stops here if there is one. For
    // the same reason it does not use the fixture, which owns an engine.
    ASSERT_FALSE(Engine::HasCurrent());
    Log::Clear();
    float v = 0;
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no engine"));
}

TEST_F(TweenTest, AThrowingCallbackOrSetterIsLoggedAndOnlyThatTweenIsAffected) {
    float a = 0, b = 0, c = 0;
    bool killed = false;
    FloatTo(a, 1, 0.5f).OnComplete([] { throw std::runtime_error("bad complete"); }).OnKill([&] {
        killed = true;
    });
    // The exception comes from the step itself and not from a callback. The tween cannot go on, so
    // it is killed, while an exception in OnComplete leaves the usual end in place.
    Tweens::To([&] { return b; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 0.5f);
    FloatTo(c, 1, 1);
    Frame(61);
    EXPECT_EQ(a, 1.f);
    EXPECT_TRUE(killed) << "the tween whose OnComplete threw still ends as usual";
    EXPECT_EQ(c, 1.f) << "the other tweens go on";
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "tween OnComplete threw: bad complete"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "tween step threw: bad setter"));
    // A tween kept alive after its setter threw would log the same message on every following
    // frame.
    EXPECT_EQ(Log::Count("bad setter"), 1u) << "a tween whose step throws is killed";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
