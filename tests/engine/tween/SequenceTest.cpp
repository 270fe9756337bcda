// Sequences: placement (append, join, insert, intervals, callbacks), order of callbacks, loops, ownership.
#include "TweenFixture.h"
#include "engine/Time.h"
#include "engine/tween/Sequence.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

class SequenceTest : public TweenTest {
  protected:
    // A linear float tween that notes its start and completion with the frame number.
    Tween Leg(float& v, float end, float seconds, const std::string& name) {
        return FloatTo(v, end, seconds)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { At(name + ".start"); })
            .OnComplete([this, name] { At(name + ".complete"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { At(name); };
    }
    void At(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Leg(a, 1, 1, "a"))                // 0 .. 1
        .AppendInterval(0.5f)                  // 1 .. 1.5
        .Append(Leg(b, 1, 1, "b"))             // 1.5 .. 2.5
        .Join(Leg(c, 1, 0.5f, "c"))            // 1.5 .. 2
        .Insert(0.25f, Leg(d, 1, 0.5f, "d"));  // 0.25 .. 0.75
    s.OnComplete(Mark("seq.complete"));
    // The length is the latest end of any child, here b at 1.5 + 1 s. The joined c and the
    // inserted d end earlier and do not add to it.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frame(30);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    EXPECT_NEAR(d, 0.5f, 1e-3);
    // After 0.5 s, b's place at 1.5 s has not come, so its setter has not moved it.
    EXPECT_EQ(b, 0.f);
    Frame(75);  // 1.75 s
    // At 1.75 s both b and c have played 0.25 s, which is a quarter of b's one second but half of
    // c's 0.5 s.
    EXPECT_NEAR(b, 0.25f, 1e-3);
    EXPECT_NEAR(c, 0.5f, 1e-3);
    Frame(46);
    // A place on the timeline times 60 gives the frame: d at 0.25 s starts on frame 15. What lies
    // at 0 s runs in the first pass, frame 1. Events on one frame keep their order, so b completes
    // before the sequence does.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "d.start@15", "d.complete@45", "a.complete@60",
                                                "b.start@90", "c.start@90", "c.complete@120",
                                                "b.complete@150", "seq.complete@150"}));
    EXPECT_EQ(a + b + c + d, 4.f);
}

TEST_F(SequenceTest, CallbacksRunAtTheirPlaceInTimelineOrder) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(Mark("first"))
        .Append(Leg(a, 1, 0.5f, "a"))
        .AppendCallback(Mark("after a"))
        .InsertCallback(0.25f, Mark("quarter"))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("last"));
    s.OnStart(Mark("seq.start")).OnComplete(Mark("seq.complete"));
    Frame(70);
    // The quarter callback was added after the one that follows a, yet runs first because its
    // time, 0.25 s, is earlier. At 0.5 s two events share frame 30, and the tween's completion
    // comes before the callback appended behind it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"seq.start@1", "first@1", "a.start@1", "quarter@15", "a.complete@30",
                                        "after a@30", "last@60", "seq.complete@60"}));
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingItPassesInOrder) {
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Leg(a, 1, 0.5f, "a")).AppendCallback(Mark("mid")).Append(Leg(b, 1, 0.5f, "b"));
    s.OnComplete(Mark("seq.complete"));
    // Five seconds pass the whole 1 s timeline in a single pass. Children must still start,
    // complete and call back one after another, and not be skipped because their time is already
    // over.
    engine_.Step(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "a.complete@1", "mid@1", "b.start@1",
                                                "b.complete@1", "seq.complete@1"}));
    EXPECT_EQ(a + b, 2.f);
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Leg(a, 1, 0.5f, "a")).PrependInterval(0.5f);
    // The existing 0.5 s tween moves to 0.5 .. 1 s, which doubles the duration and puts its start
    // on frame 30.
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Frame(60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@30", "a.complete@60"}));
}

TEST_F(SequenceTest, ChainedTweensOnOneValueTakeTheirStartWhenReached) {
    float x = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(x, 10, 0.5f).SetEase(Ease::Linear)).Append(FloatTo(x, 4, 0.5f).SetEase(Ease::Linear));
    Frame(45);
    // A second leg that read its start when it was created would run from 0 to 4 and show 2 here.
    EXPECT_NEAR(x, 7, 1e-2);  // halfway from 10 to 4
    Frame(15);
    EXPECT_EQ(x, 4.f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksAgain) {
    float x = 0;
    int calls = 0, steps = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { ++calls; })
        .Append(FloatTo(x, 10, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTo(x, 20, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(3).OnStepComplete([&] { ++steps; });
    // One loop is two legs of 0.5 s, or 60 frames.
    Frame(66);  // 0.1 s into the second loop
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 1);
    // The first leg is 0.1 s into its 0.5 s, so a fifth of the way to 10.
    EXPECT_NEAR(x, 2, 1e-2);  // from 0 again, not from 20
    Frame(114);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(x, 20.f);
    // The 180 frames played are exactly three loops, after which the sequence ends and its handle
    // goes dead.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardWithoutCallbacks) {
    float x = 0;
    int calls = 0, completes = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(x, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }))
        .AppendCallback([&] { ++calls; })
        .Append(FloatTo(x, 20, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    Frame(75);  // 0.25 s back from the end
    // The timeline stands at 0.75 s on its way back, halfway through the second leg from 10 to 20.
    EXPECT_NEAR(x, 15, 1e-2);
    Frame(30);  // 0.75 s back
    EXPECT_NEAR(x, 5, 1e-2);
    Frame(15);
    EXPECT_EQ(x, 0.f);
    // Both counts stem from the forward loop. The way back passes the callback's place and the
    // first leg's end again without running either.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    float a = 0, b = 0;
    Sequence inner = Tweens::NewSequence();
    inner.Append(Leg(a, 1, 0.5f, "a")).Append(Leg(b, 1, 0.5f, "b"));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).AppendCallback(Mark("done"));
    // The inner sequence counts as one child of 1 s behind the 0.5 s interval.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // Only the outer sequence counts as active. The inner one and its two legs are stepped by
    // their parent.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Frame(90);
    // Times inside the inner sequence are offset by its place in the outer one: a, at 0 s inside,
    // starts at 0.5 s, on frame 30.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@30", "a.complete@60", "b.start@60", "b.complete@90",
                                                "done@90"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensFirst) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    Tween leg = FloatTo(a, 1, 1).OnKill(Mark("leg.kill"));
    s.Append(leg);
    s.OnKill(Mark("seq.kill"));
    Frame(30);
    const float at = a;
    s.Kill();
    Frame(30);
    EXPECT_EQ(a, at);
    // The handle taken before the append still refers to the nested tween, so it shows that the
    // kill reached the child.
    EXPECT_FALSE(leg.IsActive());
    // Both carry frame 30, so OnKill runs within the Kill call and does not wait for the next
    // pass.
    EXPECT_EQ(events, (std::vector<std::string>{"leg.kill@30", "seq.kill@30"}));
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsDroppedAndTheRestGoesOn) {
    GameObject* go = GameObject::Create("coin");
    Handle<GameObject> alive(go);
    float a = 0, b = 0;
    int setsAfterDeath = 0, kills = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::To([&] { return a; },
                        [&](float x) {
                            if (!alive) ++setsAfterDeath;
                            a = x;
                        },
                        1.f, 1)
                 .SetTarget(go)
                 .OnKill([&] { ++kills; }))
        .Join(FloatTo(b, 1, 1));
    Frame(10);
    Destroy(go);
    // With the 10 frames before, this outlasts both one-second tweens. The dropped one had time to
    // call its setter again, and b has time to finish.
    Frame(60);
    EXPECT_EQ(setsAfterDeath, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(b, 1.f);
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
    GameObject* go = GameObject::Create("go");
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(a, 1, 1).SetTarget(go)).Join(FloatTo(b, 1, 1));
    Frame(30);
    EXPECT_TRUE(Tweens::IsTweening(go));
    // Only the tween bound to go is counted. The sequence has no target, so it goes on and carries
    // b to its end.
    EXPECT_EQ(Tweens::Kill(go), 1);
    const float at = a;
    Frame(31);
    EXPECT_EQ(a, at);
    EXPECT_EQ(b, 1.f);
}

TEST_F(SequenceTest, WhatCannotBeNestedIsRefusedWithAWarning) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    Tween t = FloatTo(a, 1, 1);
    s.Append(t);
    Sequence other = Tweens::NewSequence();
    other.Append(t);  // already in s
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not in a sequence"));
    s.Append(s);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot contain itself"));
    // Without this the next check could be met by a warning already in the log.
    Log::Clear();
    t.Pause();
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "inside a sequence is ignored"));
    // One pass starts the sequence, and from then on its timeline takes no more children.
    Frame();
    s.Append(FloatTo(a, 2, 1));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "after the sequence started"));
    // The refused appends left no trace: s keeps the 1 s of its first tween, and the other
    // sequence is still empty.
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.f);
}

TEST_F(SequenceTest, EndlessLoopsInsideASequencePlayOnce) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(a, 1, 1).SetLoops(-1));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "endless loops"));
    // A sequence needs a finite length to place what follows, so the endless child counts as one
    // pass of 1 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}
