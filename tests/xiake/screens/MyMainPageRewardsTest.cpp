/*
 * Plays the main screen's reward flows through taps and stepped time, then compares three views:
 * the page, the live records and the saved records. The fixture loads its own config sheet before
 * a test starts the game, so the boost lengths are known numbers. A video reward passes through
 * the tap, the completed video and the closing of the envelope, and the record must change only at
 * the last of these. The boost tests read the engine's time scale, which a press, a level refresh
 * and the boost's end each write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The speed-up, online and upgrade rewards of the main screen, and the binding of its calendar-day handler
// and online tick. Boosts last 4 s (normal) and 6 s (long) of game time here.
class MyMainPageRewardsTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // Loaded here because each test starts the game only after SetUp. UpSpeedTime holds both
        // boost lengths: 4.7 loses its fraction and gives 4 s, and 6 is the long one.
        OverrideSheet("配置表_GlobalConfig_Sheet",
                      "ID,StringVal,FloatVal\nUnLockLevel,,6\nArmsUpPro,,15|100\nAddArms,,20\nBeginLevel,,4\n"
                      "UpLevel,,1|2\nInitialQuantity,,30|20|20\nUpSpeedTime,,4.7|6\nAutoTime,,120\n");
    }
    void PressJia() { Tap(page->jiaBt->gameObject()); }
    static float Scale() { return engine::Time::timeScale(); }
    // Returns -1 when no task of this type exists, so a missing task can't pass for a count of 0.
    static int TaskCount(TaskItemData::TaskType t) {
        for (const TaskItemData& d : play().taskItemDatas)
            if (d.taskType == t) return d.nowNum;
        return -1;
    }
    // The day stamp is today: the first showing runs no day change.
    static void NoDayChange() { play().inDate = GameClock::GetGameTime(); }
    // Counts the showRwAd calls recorded so far whose first argument is this id. It is a running
    // total, so a check for "no new video" expects the earlier number again.
    size_t Videos(const std::string& id) const {
        size_t n = 0;
        for (const auto& args : TextArgs("showRwAd"))
            if (!args.empty() && args[0] == id) ++n;
        return n;
    }
};

// The second press comes at 3 s. The first boost would have ended at 4 s, yet at 6.5 s the scale
// is still 2, so its end was replaced. The new end falls at 3 + 4 = 7 s, which the last step
// passes at 7.1 s.
TEST_F(MyMainPageRewardsTest, ANormalBoostDoublesTheSpeedForTheWholeFirstValueAndANewPressStartsItAgain) {
    StartPastGuide();
    PressJia();
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FLOAT_EQ(page->jiaTime, 4) << "the whole part of 4.7";
    EXPECT_TRUE(Sent("quicken_iconu 1"));
    EXPECT_TRUE(Sent("quicken_iconp 1"));
    StepSeconds(3);
    PressJia();  // the first boost's end no longer runs
    StepSeconds(3.5);
    EXPECT_FLOAT_EQ(Scale(), 2) << "4 s from the second press";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(page->addTimes, 2);
    EXPECT_FLOAT_EQ(page->jiaPro->fillAmount(), 0) << "the bar stays empty";
}

TEST_F(MyMainPageRewardsTest, TheEleventhPressStartsTheLongBoostDuringWhichPressesOnlyShowTheDialog) {
    StartPastGuide();
    // Ten presses in a row are all normal boosts and leave canAdd true. The eleventh clears it,
    // and it stays false until the long boost ends, which also sets addTimes back to 0.
    for (int i = 0; i < 10; ++i) PressJia();
    EXPECT_TRUE(page->canAdd);
    PressJia();
    EXPECT_FALSE(page->canAdd);
    EXPECT_FLOAT_EQ(page->jiaTime, 6);
    EXPECT_FLOAT_EQ(Scale(), 2);
    StepSeconds(3);
    // 3 of the 6 s have passed, so half the bar is left. The tolerance absorbs the length of a
    // single step.
    EXPECT_NEAR(page->jiaPro->fillAmount(), 0.5f, 0.02f) << "the bar empties over the long boost";

    PressJia();
    DialogPage* dialog = UIManager::GetBase<DialogPage>();
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->neiTF->text, "加速冷却中,请休息一下");
    EXPECT_EQ(page->addTimes, 11) << "the twelfth press counts nothing";
    Tap(dialog->knowBt->gameObject());

    // Together with the 3 s above this makes 6.1 s, just past the long boost's end.
    StepSeconds(3.1);
    EXPECT_TRUE(page->canAdd);
    EXPECT_EQ(page->addTimes, 0);
    EXPECT_FLOAT_EQ(Scale(), 1);
    PressJia();
    EXPECT_TRUE(page->canAdd) << "a normal boost again";
    EXPECT_FLOAT_EQ(page->jiaTime, 4);
}

TEST_F(MyMainPageRewardsTest, ALevelRefreshDuringABoostEndsItAndTheBoostsEndSetsOneLater) {
    StartPastGuide();
    // 1.5 differs from both the boost's 2 and the normal 1, so the scale shows who wrote it last:
    // the refresh sets testSpeed, the boost's end sets 1.
    page->testSpeed = 1.5f;
    PressJia();
    page->UpdataLevel();  // as after a merge
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    StepSeconds(4.1);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(MyMainPageRewardsTest, TheCountdownVariantEndsTheBoostOnlyWhileItRuns) {
    StartPastGuide();
    PressJia();
    // Nothing repeats BackJiaDeal yet, so this call must leave the boost alone. The same call
    // further down, with the repeat running, ends it.
    page->CancelJiaBack();
    EXPECT_FLOAT_EQ(Scale(), 2) << "the countdown does not run";
    page->jiaTime = 2;  // no full length is given: the bar shows nothing
    page->InvokeRepeating("BackJiaDeal", 1, 1);
    // The repeat first fires after 1 s and then each second, so 1.05 s covers exactly one call and
    // jiaTime goes from 2 to 1.
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(page->jiaTime, 1);
    page->CancelJiaBack();
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(page->IsInvoking("BackJiaDeal"));
    EXPECT_TRUE(page->canAdd);
}

TEST_F(MyMainPageRewardsTest, AnEarnedOnlineRewardIsSavedAtOnceAndItsClaimRestartsTheCounter) {
    OverrideSheet("配置表_HongBaoConfig_Sheet",
                  "id,passHb,passAdHb,onLine,onLineAd,lineTimes,firstXi,hurdleRow,zhuRow,zhuMax\n"
                  "1,3000,9000,2000,6000,60,2,5|15,0.5|1.5,20\n");
    StartPastGuide();
    Tap(page->onLineBt->gameObject());
    EXPECT_EQ(MyMainPage::Toasts().back(), "当前无在线奖励可领取");
    // With the first step at 0 s, the 60th comes at 59 s. At 58.5 s there have been 59 steps and
    // no reward; one second later, at 59.5 s, the reward is there.
    StepSeconds(58.5);  // the counter's first step was at once
    EXPECT_EQ(play().onLineTime, 0);
    StepSeconds(1);
    ASSERT_EQ(play().onLineTime, 1) << "60 counter steps";
    Step();
    EXPECT_EQ(SavedPlay().onLineTime, 1) << "saved before any claim";
    EXPECT_EQ(SavedPlay().onLineAllTimes, 1);

    Tap(page->onLineBt->gameObject());
    EXPECT_EQ(Videos("zx_jl_video"), 1u);
    EXPECT_TRUE(Sent("online_iconu 1"));
    EXPECT_EQ(play().onLineTime, 1) << "nothing taken before the video completes";
    CompleteVideo();
    EXPECT_NE(Showing().find(" adNum=0.000000 sign=onLine needOpenn=0 needDou=0"), std::string::npos)
        << Showing();
    EXPECT_TRUE(Envelope()->two->activeSelf()) << "shown already opened";
    EXPECT_EQ(play().onLineTime, 1) << "claimed when the envelope closes";
    Collect();
    EXPECT_EQ(play().onLineTime, 0);
    EXPECT_EQ(TaskCount(TaskItemData::TaskType::OnlineRed), 1);
    EXPECT_TRUE(Sent("online_get 1"));
    EXPECT_FALSE(page->linePart->activeSelf());
    EXPECT_TRUE(page->IsInvoking("OnLineBack")) << "nothing waits: counting again";
    Step();
    EXPECT_EQ(SavedPlay().onLineTime, 0);
}

TEST_F(MyMainPageRewardsTest, ClaimingOneOfTwoWaitingOnlineRewardsKeepsTheCounterStopped) {
    StartPastGuide([] {
        // Without today's stamp the day change could run at the first showing and set both online
        // values below back to 0.
        NoDayChange();
        play().onLineTime = 2;
        play().onLineAllTimes = 2;
    });
    // The counter stands still while a reward waits. Here 2 wait, and after one claim 1 is left,
    // so it must still not run.
    ASSERT_FALSE(page->IsInvoking("OnLineBack"));
    Tap(page->onLineBt->gameObject());
    CompleteVideo();
    Collect();
    EXPECT_EQ(play().onLineTime, 1);
    EXPECT_TRUE(Sent("online_get 1")) << "two earned, one still waiting";
    EXPECT_FALSE(page->IsInvoking("OnLineBack"));
    EXPECT_TRUE(page->linePart->activeSelf());
}

TEST_F(MyMainPageRewardsTest, TheUpgradeRewardPaysAfterItsVideoAndTakesOneWaitingReward) {
    StartPastGuide([] { play().upTime = 2; });
    Tap(page->diUpBt->gameObject());
    EXPECT_EQ(Videos("sj_jl_video"), 1u);
    EXPECT_FALSE(Sent("upgrade_iconu")) << "sent once the video completes";
    EXPECT_EQ(play().upTime, 2);
    CompleteVideo();
    EXPECT_TRUE(Sent("upgrade_iconu"));
    EXPECT_TRUE(Sent("upgrade_iconp"));
    EXPECT_NE(Showing().find(" adNum=0.000000 sign=up needOpenn=0 needDou=0"), std::string::npos)
        << Showing();
    EXPECT_EQ(play().upTime, 2) << "taken when the envelope closes";
    Collect();
    EXPECT_EQ(play().upTime, 1);
    EXPECT_EQ(play().addUpTimes, 1);
    EXPECT_TRUE(Sent("upgrade_get 1"));
    EXPECT_TRUE(page->UpPart->activeSelf());
    Step();
    EXPECT_EQ(SavedPlay().upTime, 1);

    // With no reward waiting, the same button only shows a toast, and the video count stays at the
    // 1 from the first tap.
    play().upTime = 0;
    Tap(page->diUpBt->gameObject());
    EXPECT_EQ(MyMainPage::Toasts().back(), "升级人物可获得升级奖励次数");
    EXPECT_EQ(Videos("sj_jl_video"), 1u);
}

// The calendar-day handler runs at every showing before the refresh: its day part once per calendar day;
// the online tick runs from then on, every second.
TEST_F(MyMainPageRewardsTest, TheCalendarDayHandlerResetsTheDayOnceAndTheTickCountsOnlineSeconds) {
    StartPastGuide([] {
        PlayerInfo& i = info();
        // The stamp is month and day without leading zeros, as the 5_4 at the end shows. Any stamp
        // other than today's makes the day part run.
        i.fhTime = "5_2";
        i.daySign = true;
        i.getOL = 3;
        i.onLineTime = 900;
        // The level text is expected to show 1, not this 7, which tells the refresh's text from
        // the one written before it.
        i.lev = 7;
        TurnUtil::Instance().turn.TurntableNum = 2;
    });
    EXPECT_EQ(info().fhTime, FeatureUtil::Today());
    EXPECT_FALSE(info().daySign);
    EXPECT_EQ(info().getOL, 0);
    EXPECT_EQ(TurnUtil::Instance().turn.TurntableNum, 10);
    EXPECT_TRUE(page->IsInvoking("StartLogTime"));
    EXPECT_EQ(page->level->text, "第1关") << "the refresh writes over the older top bar";
    EXPECT_EQ(page->hbBiTF->text.back(), '%');

    // Taken as a baseline because the start may already have let some ticks pass; the later checks
    // only use the difference.
    const float first = info().onLineTime;
    EXPECT_GE(first, 1) << "one at once";
    StepSeconds(5);
    EXPECT_FLOAT_EQ(info().onLineTime, first + 5) << "then one a second";
    Step();
    EXPECT_FLOAT_EQ(SavedInfo().onLineTime, first + 5);

    // Serves as a marker: a second run of the day part would clear it.
    info().daySign = true;
    UIManager::Show<MyMainPage>();
    EXPECT_TRUE(info().daySign) << "the same day: no second reset";
    EXPECT_FLOAT_EQ(info().onLineTime, first + 5);

    // One second into the new date is enough, since this handler compares date stamps and does not
    // measure elapsed hours.
    SetClock(2024, 5, 4, 0, 0, 1);
    UIManager::Show<MyMainPage>();
    EXPECT_FALSE(info().daySign);
    EXPECT_FLOAT_EQ(info().onLineTime, 0);
    EXPECT_EQ(info().fhTime, "5_4");
}

TEST_F(MyMainPageRewardsTest, TheOnlineTickDoesNotStartOnceTheLastOnlineRewardsTimeIsReached) {
    StartPastGuide([] {
        // Today's stamp keeps the day part from running, which would set the 3600 below back to 0
        // and let the tick start.
        info().fhTime = FeatureUtil::Today();
        info().onLineTime = 3600;
    });
    EXPECT_FALSE(page->IsInvoking("StartLogTime"));
}

}  // namespace
