/*
 * Tests a scheduler that runs callbacks after a delay in time or in frames, once, several times or
 * endlessly. An added task first sits in a waiting list and joins the running list at a later
 * pass, with time tasks handled before frame tasks. Many tests therefore look at what happens when
 * a callback adds, deletes or replaces tasks while a pass is under way. The fixture records
 * callback tags and frame numbers, and Frame returns the calls of a single step. Some tests write
 * tid directly to choose which id is tried next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/TimerSystem.h"

namespace {

using Calls = std::vector<std::string>;

class TimerSystemTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ts = TimerSystem::Instance();
    }
    // A callback that records `tag` and the frame it ran in.
    TimerSystem::Callback Rec(const std::string& tag) {
        // The tag is copied into the closure because the callback runs long after the argument
        // string is gone.
        return [this, tag] {
            calls.push_back(tag);
            frames.push_back(engine::Time::frameCount());
        };
    }
    // The calls of the next frame only.
    Calls Frame() {
        calls.clear();
        Step();
        return calls;
    }

    TimerSystem* ts = nullptr;
    Calls calls;
    std::vector<int64_t> frames;
};

TEST_F(TimerSystemTest, IdsStartAtOneWrapToZeroAfterTheLastAndSkipIdsInUse) {
    EXPECT_EQ(ts->AddTimeTask(Rec("a"), 10), 1);
    EXPECT_EQ(ts->AddFrameTask(Rec("b"), 10), 2);  // one counter for both kinds
    // An add tries tid + 1 first, so this makes 2147483646 the next id. The one after it wraps to
    // 0, and the following search passes 1 and 2, which are still held.
    ts->tid = 2147483645;
    EXPECT_EQ(ts->AddTimeTask(Rec("c"), 10), 2147483646);
    EXPECT_EQ(ts->AddTimeTask(Rec("d"), 10), 0);
    EXPECT_EQ(ts->AddTimeTask(Rec("e"), 10), 3);  // 1 and 2 are in use
}

TEST_F(TimerSystemTest, AFinishedIdIsHeldUntilThePassEndsButADeletedIdIsFreeAtOnce) {
    int idDuringPass = -1;
    ts->AddTimeTask(Rec("first"), 0);  // id 1, finishes in the coming pass
    ts->AddTimeTask(
        [&] {
            // Restarts the search at 1 in the middle of the pass. Id 1 has finished but is still
            // held and id 2 is this very task, so 3 is the first one free.
            ts->tid = 0;
            idDuringPass = ts->AddTimeTask(Rec("later"), 10);
        },
        0);  // id 2
    Step();
    EXPECT_EQ(idDuringPass, 3);  // 1 finished in this pass, 2 is running
    ts->tid = 0;
    EXPECT_EQ(ts->AddTimeTask(Rec("x"), 10), 1);  // freed at the end of the pass

    const int victim = ts->AddTimeTask(Rec("victim"), 10);
    EXPECT_TRUE(ts->DeleteTimeTask(victim));
    // Makes the deleted id the first candidate, which shows that it is free without a pass in
    // between.
    ts->tid = victim - 1;
    EXPECT_EQ(ts->AddTimeTask(Rec("y"), 10), victim);
}

TEST_F(TimerSystemTest, DelayZeroRunsInTheNextPassAndFromInsideAPassOnTheNextFrame) {
    ts->AddTimeTask(
        [&] {
            calls.push_back("outer");
            // Tasks added during a pass wait for the next one, so a callback that keeps adding
            // zero-delay tasks cannot trap a frame in an endless loop.
            ts->AddTimeTask(Rec("inner-time"), 0);
            ts->AddFrameTask(Rec("inner-frame"), 0);
        },
        0);
    EXPECT_EQ(Frame(), Calls{"outer"});
    EXPECT_EQ(Frame(), (Calls{"inner-time", "inner-frame"}));
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(TimerSystemTest, ACountOfThreeRunsThreeTimesOnItsRhythm) {
    std::vector<double> at;
    ts->AddTimeTask([&] { at.push_back(engine::Time::time()); }, 0.1f, 3);
    StepSeconds(1.0);
    ASSERT_EQ(at.size(), 3u);
    // Due points are 0.1, 0.2 and 0.3 s, counted from the previous due point and not from the
    // frame a run fell on, so lateness does not build up. Comparing with absolute time relies on
    // the engine clock standing at 0 when the task is added.
    for (size_t k = 0; k < 3; ++k) {
        const double due = 0.1 * double(k + 1);
        EXPECT_GE(at[k], due - 1e-6) << k;           // never early
        EXPECT_LT(at[k], due + kFrame + 1e-6) << k;  // on the first frame at or after the due point
    }

    // Frame tasks alike: every 2 frames from the add.
    const int64_t start = engine::Time::frameCount();
    frames.clear();
    ts->AddFrameTask(Rec("f"), 2, 3);
    Step(10);
    EXPECT_EQ(frames, (std::vector<int64_t>{start + 2, start + 4, start + 6}));
}

TEST_F(TimerSystemTest, ACountOfZeroRepeatsUntilDeleted) {
    int runs = 0;
    const int id = ts->AddTimeTask([&] { ++runs; }, 0.1f, 0);
    StepSeconds(1.0);
    // The tenth due point falls on the very end of the second, so rounding decides whether it
    // still runs.
    EXPECT_GE(runs, 9);
    EXPECT_LE(runs, 10);
    EXPECT_TRUE(ts->DeleteTimeTask(id));
    const int before = runs;
    StepSeconds(1.0);
    EXPECT_EQ(runs, before);
}

TEST_F(TimerSystemTest, ANegativeCountIsLoweredThroughTheWrapWithoutOverflow) {
    struct Case {
        int count;
        bool finished;
        int after;
    };
    // A count of 1 means finished and 0 means endless, so neither is lowered. Other values drop by
    // one, and INT_MIN wraps to INT_MAX, which plain signed subtraction may not do in C++.
    const Case cases[] = {
        {INT_MIN, false, INT_MAX}, {-1, false, -2}, {2, false, 1}, {1, true, 1}, {0, false, 0}};
    for (const Case& c : cases) {
        PETimeTask t;
        t.callBack = [] {};
        t.count = c.count;
        t.dest = 5;
        EXPECT_EQ(t.CallCallBack(), c.finished) << c.count;
        EXPECT_EQ(t.count, c.after) << c.count;
        if (!c.finished) {
            EXPECT_FLOAT_EQ(t.destTime, 5.f) << "moves on from the previous due point";
        }
    }

    int runs = 0;
    // A negative count moves away from 1, so the task keeps running on each of these frames.
    ts->AddFrameTask([&] { ++runs; }, 1, -1);
    Step(5);
    EXPECT_EQ(runs, 5);
}

TEST_F(TimerSystemTest, GameTimeTasksFollowTheTimeScaleAndRealTimeTasksDoNot) {
    // At double scale one game second takes half a second of frames, which is 30 at 60 per second;
    // the upper bound of 31 allows for rounding.
    engine::Time::SetTimeScale(2);
    int frameRun = 0;
    ts->AddTimeTask([&] { frameRun = int(engine::Time::frameCount()); }, 1.0f);
    Step(40);
    EXPECT_GE(frameRun, 30);
    EXPECT_LE(frameRun, 31);  // half a second of frames

    // At scale 0 game time stands still, while the 120 frames below still bring two seconds of
    // real time, well over the 0.5 s delay.
    engine::Time::SetTimeScale(0);
    bool gameRan = false, realRan = false;
    ts->AddTimeTask([&] { gameRan = true; }, 0.5f);
    ts->AddTimeTask([&] { realRan = true; }, 0.5f, 1, true);
    Step(120);
    EXPECT_FALSE(gameRan);
    EXPECT_TRUE(realRan);
}

TEST_F(TimerSystemTest, TasksRunInTheOrderAddedAndTimeTasksBeforeFrameTasks) {
    ts->AddFrameTask(Rec("frame"), 1);
    ts->AddTimeTask(Rec("late"), 0.2f);
    ts->AddTimeTask(Rec("early"), 0.1f);
    // One long step makes all three due together. Order then comes from the add and not from the
    // due time, so the 0.2 s task runs before the 0.1 s one.
    engine().Step(0.25);
    EXPECT_EQ(calls, (Calls{"late", "early", "frame"}));
}

TEST_F(TimerSystemTest, AReplacedTaskKeepsItsPlaceAndIdAndIsTimedFromTheReplacement) {
    ts->AddTimeTask(Rec("a"), 1);
    const int b = ts->AddTimeTask(Rec("b"), 1);
    ts->AddTimeTask(Rec("c"), 1);
    StepSeconds(0.5);
    EXPECT_TRUE(ts->ReplaceTimeTask(b, Rec("b2"), 1));
    // Now 1.1 s after the add: a and c were due at 1.0 s, but b2 only at 1.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(calls, (Calls{"a", "c"}));  // b2 is due 1 s after the replacement

    calls.clear();
    const int x = ts->AddTimeTask(Rec("x"), 1);
    const int y = ts->AddTimeTask(Rec("y"), 1);
    const int w = ts->AddFrameTask(Rec("w"), 5);
    EXPECT_TRUE(ts->ReplaceTimeTask(x, Rec("x2"), 1));  // still waiting to join: replaced in the waiting list
    // The original delay of 5 frames would not end in the single step below, so w2 running there
    // proves that the new delay counts.
    EXPECT_TRUE(ts->ReplaceFrameTask(w, Rec("w2"), 1));
    // Two seconds make every task due in one pass; b2 comes first because it kept the place of b,
    // added before the others.
    engine().Step(2.0);
    EXPECT_EQ(calls, (Calls{"b2", "x2", "y", "w2"}));
    EXPECT_NE(x, y);

    EXPECT_FALSE(ts->ReplaceTimeTask(999, Rec("none"), 1));
    EXPECT_TRUE(engine::Log::Contains("替换计时任务999失败，找不到这个ID的计时任务"));
    engine::Log::Clear();
    EXPECT_FALSE(ts->ReplaceFrameTask(998, Rec("none"), 1));
    EXPECT_TRUE(engine::Log::Contains("替换计时任务998失败，找不到这个ID的计时任务"));
}

TEST_F(TimerSystemTest, DeletingATaskThatHasNotJoinedYetRemovesItFromTheWaitingList) {
    // With delay 0 both tasks would run in the very first step if the delete left them behind.
    const int t = ts->AddTimeTask(Rec("t"), 0);
    const int f = ts->AddFrameTask(Rec("f"), 0);
    EXPECT_TRUE(ts->DeleteTimeTask(t));
    EXPECT_TRUE(ts->DeleteFrameTask(f));
    Step(3);
    EXPECT_TRUE(calls.empty());

    EXPECT_FALSE(ts->DeleteTimeTask(t));
    EXPECT_TRUE(engine::Log::Lines().empty());  // the time-task delete logs nothing
    EXPECT_FALSE(ts->DeleteFrameTask(f));
    EXPECT_TRUE(engine::Log::Contains("删除计帧任务" + std::to_string(f) + "失败，找不到这个ID的计帧任务"));
}

TEST_F(TimerSystemTest, AThrowingCallbackIsLoggedCountsAsARunAndStopsNothing) {
    int throws = 0;
    ts->AddTimeTask(
        [&] {
            ++throws;
            throw std::runtime_error("boom");
        },
        0, 2);
    ts->AddTimeTask(Rec("after"), 0);
    Step();
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(calls, Calls{"after"});
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "调用定时任务回调出错...:boom"));
    // Five more frames bring only one more throw, since the failed first run already used up one
    // of the two.
    Step(5);
    EXPECT_EQ(throws, 2);
}

TEST_F(TimerSystemTest, AnEmptyCallbackIsLoggedOnceAndDropped) {
    // A count of 0 would repeat for ever, so two messages after five frames mean one per task,
    // each dropped at its first attempt.
    ts->AddTimeTask(nullptr, 0, 0);
    ts->AddFrameTask(nullptr, 1, 0);
    Step(5);
    EXPECT_EQ(engine::Log::Count("定时任务的回调为空"), 2u);
}

TEST_F(TimerSystemTest, ATaskWhoseOwnerIsDestroyedIsDroppedWithoutRunning) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    ts->AddTimeTask(Rec("owned"), 0.5f, 1, false, PETimeUnit::Second, owner);
    ts->AddFrameTask(Rec("ownedFrame"), 3, 1, PETimeUnit::Millisecond, owner);
    ts->AddTimeTask(Rec("free"), 0.5f);
    // Both owned tasks are still pending at this point; the unowned one shows that the pass itself
    // goes on.
    engine::Destroy(owner);
    StepSeconds(1.0);
    EXPECT_EQ(calls, Calls{"free"});
}

// Callbacks that change the lists during a pass: every other task runs exactly once per due point.
TEST_F(TimerSystemTest, ACallbackDeletingItselfOrOthersSkipsNoneAndRunsNoneTwice) {
    int earlier = 0, self = 0;
    const int earlierId = ts->AddTimeTask([&] { ++earlier; }, 0, 0);
    int selfId = 0;
    int laterId = 0;
    // The callback captures the ids by reference. They are assigned only after the adds return,
    // which is early enough because no callback runs before the next step.
    selfId = ts->AddTimeTask(
        [&] {
            ++self;
            calls.push_back("self");
            EXPECT_TRUE(ts->DeleteTimeTask(selfId));
            EXPECT_TRUE(ts->DeleteTimeTask(laterId));    // not yet run in this pass: never runs
            EXPECT_TRUE(ts->DeleteTimeTask(earlierId));  // already ran in this pass
        },
        0, 0);
    ts->AddTimeTask(Rec("between"), 0, 0);
    laterId = ts->AddTimeTask(Rec("later"), 0, 0);
    ts->AddTimeTask(Rec("last"), 0, 0);

    // Two tasks behind the running one must still get their turn, although the list loses an entry
    // before them and another between them.
    EXPECT_EQ(Frame(), (Calls{"self", "between", "last"}));
    EXPECT_EQ(Frame(), (Calls{"between", "last"}));
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(self, 1);
}

TEST_F(TimerSystemTest, ACallbackReplacingItselfOrALaterTaskLeavesTheReplacementStanding) {
    int selfId = 0, laterId = 0;
    selfId = ts->AddTimeTask(
        [&] {
            calls.push_back("self");
            ts->ReplaceTimeTask(selfId, Rec("self2"), 0);  // count 1: must not be counted down as finished
            ts->ReplaceTimeTask(laterId, Rec("later2"), 0);
        },
        0);
    laterId = ts->AddTimeTask(Rec("later"), 0);
    ts->AddTimeTask(Rec("last"), 0);

    // The place of self has already been passed, so its replacement waits for the next frame,
    // whereas later2 is still reached in this one.
    EXPECT_EQ(Frame(), (Calls{"self", "later2", "last"}));  // later's place was still ahead, and due
    EXPECT_EQ(Frame(), Calls{"self2"});
    EXPECT_EQ(Frame(), Calls{});
    // Aims the next add at the id that self and self2 shared.
    ts->tid = selfId - 1;
    EXPECT_EQ(ts->AddTimeTask(Rec("reuse"), 10), selfId);  // the replacement's id was freed when it finished
}

TEST_F(TimerSystemTest, FrameTaskCallbacksChangingTheListsBehaveLikeTimeTasks) {
    int selfId = 0;
    selfId = ts->AddFrameTask(
        [&] {
            calls.push_back("self");
            ts->DeleteFrameTask(selfId);
            ts->AddFrameTask(Rec("added"), 0);
        },
        1, 0);
    ts->AddFrameTask(Rec("other"), 1, 0);
    EXPECT_EQ(Frame(), (Calls{"self", "other"}));
    // The added task joined after other, so it runs behind it, and with a count of 1 it is gone by
    // the next frame.
    EXPECT_EQ(Frame(), (Calls{"other", "added"}));
    EXPECT_EQ(Frame(), Calls{"other"});
}

TEST_F(TimerSystemTest, TimeUnitsConvertToMilliseconds) {
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, PETimeUnit::Millisecond), 2);
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, PETimeUnit::Second), 2000);
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, PETimeUnit::Minute), 120000);
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, PETimeUnit::Hour), 7200000);
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, PETimeUnit::Day), 172800000);
    // A unit outside the enum leaves the value unconverted.
    EXPECT_FLOAT_EQ(TimerSystem::TimeUnitConvert(2, static_cast<PETimeUnit>(9)), 2);

    ts->AddTimeTask(Rec("ms"), 100, 1, false, PETimeUnit::Millisecond);
    Step(5);  // 83 ms
    EXPECT_TRUE(calls.empty());
    Step(2);  // 117 ms
    EXPECT_EQ(calls, Calls{"ms"});
}

}  // namespace
