/*
 * Tests a welfare page with six day tabs and four task rows that are redrawn for the day selected.
 * Counters on the player, play and turntable records are compared with the day's targets, and a
 * claim adds its gain to newPeoPre and sets a flag in newDic. The fourth claim of a day raises
 * newDay, but the next tab also waits for its calendar day. Tests therefore set the record's age
 * and the counters before they open the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/SaveStore.h"
#include "xiake/features/NewItem.h"
#include "xiake/features/NewPeoPage.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"

namespace {

using feature_test::RewardPageFixture;

// Day 1 of the shipped sheet: 3 levels (+5), 3 videos (+4), 3 spins (+4), 0 coins (+4): nothing in the game
// earns coins, so the shipped coin rows ask for none and every day can be finished.
class NewPeoPageTest : public RewardPageFixture {
  protected:
    // The same four row objects serve every day, so what Row returns depends on the tab selected;
    // its toInd tells which day it was last drawn for.
    static NewItem* Row(int type) { return Page<NewPeoPage>()->items[size_t(type - 1)].Get(); }
    // Days count from 1 here while the page's curInd counts from 0: Tab(2) belongs to curInd 1.
    static engine::Toggle* Tab(int day) { return Page<NewPeoPage>()->toggles[size_t(day - 1)].Get(); }
    // The player record made `days` whole days before the game clock's now.
    static void MadeDaysAgo(int days) {
        // The extra minute keeps the span from falling just short of whole days: 1 gives 24 hours
        // and 1 minute.
        info().newTime = GameClock::GetGameTime() - std::chrono::hours(24 * days) - std::chrono::minutes(1);
    }
    // Every counter past every target of every day.
    static void EverythingDone() {
        // FightLevel is one ahead of the levels won, so 100 counts as 99.
        play().FightLevel = 100;
        info().leiAd = 100;
        info().Hb = 1e6f;
        TurnUtil::Instance().turn.leiTurn = 100;
    }
    void ClaimAll() {
        // Each row must already show its claim button, so EverythingDone has to come before the
        // page is opened.
        for (int type = 1; type <= 4; ++type) Tap(Row(type)->getBt->gameObject());
    }
};

TEST_F(NewPeoPageTest, EachRowComparesItsCounterWithTheDaysTarget) {
    // A sheet whose coin row asks for coins.
    OverrideSheet("配置_WelfareConfig_Sheet",
                  "Id,levelTask,videoTask,propTask,cashTask\n1,3|5,3|4,3|4,5000|4\n2,8|5,8|4,6|4,0|4\n"
                  "3,15|5,15|4,10|4,0|4\n4,25|5,25|4,15|4,0|4\n5,35|5,35|4,20|4,0|4\n6,50|5,50|4,30|4,0|4\n");
    StartPastGuide();
    MadeDaysAgo(0);
    play().FightLevel = 3;  // two battle levels won
    // One more than the target of 3, which the row shows as 3/3 and not 4/3.
    info().leiAd = 4;
    info().Hb = 1234.5f;
    TurnUtil::Instance().turn.leiTurn = 1;
    Open<NewPeoPage>();
    const struct {
        int type;
        const char* caption;
        const char* progress;
        bool claimable;
    } rows[] = {
        {1, "累计通关3关", "(2/3)", false},
        {2, "累计观看视频3次", "(3/3)", true},
        {3, "累计转盘抽奖3次", "(1/3)", false},
        {4, "累计赚取5000红包币", "(1234.5/5000)", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(TextOf(Row(r.type)->top), r.caption);
        EXPECT_EQ(TextOf(Row(r.type)->preTF), r.progress);
        EXPECT_EQ(Shown(Row(r.type)->getBt), r.claimable);
        EXPECT_EQ(Shown(Row(r.type)->finBt), !r.claimable);
    }
    EXPECT_EQ(TextOf(Row(1)->top1), "提现进度+5");
    // The number joins day and row: 12 is row 2 of day 1, the one row claimable here.
    EXPECT_TRUE(Sent("arrive_request_new 12"));

    play().FightLevel = 4;  // now three
    // Changing a counter redraws nothing by itself; this broadcast makes the open page compare
    // again.
    EventSystem::Broadcast(Const::ChangeListEvent);
    EXPECT_TRUE(Shown(Row(1)->getBt));

    Tap(Row(3)->finBt->gameObject());
    EXPECT_FALSE(Page<NewPeoPage>()->gameObject()->activeSelf());
    EXPECT_TRUE(Page<TurntablePanel>()->gameObject()->activeSelf());
}

// The rows are drawn, and their analytics sent, from the page's first showing on: not when the day tabs turn
// their first tab on at load, nor on a list refresh before the page was ever shown.
TEST_F(NewPeoPageTest, NothingIsDrawnOrSentBeforeThePageIsFirstShown) {
    PlayerInfo saved;
    saved.isFir = false;
    saved.leiAd = 4;  // day 1's video row is claimable from the start
    saved.newTime = GameClock::GetGameTime();
    ASSERT_TRUE(engine::SaveStore::Save("PlayConfig.dat", saved));
    // The record must have reached the store before StartPastGuide loads it.
    ASSERT_TRUE(engine::SaveStore::Flush());
    StartPastGuide();
    // Without this the missing event below would prove nothing, as a record that failed to load
    // has no claimable row either.
    ASSERT_EQ(info().leiAd, 4);
    EventSystem::Broadcast(Const::ChangeListEvent);
    EXPECT_FALSE(Sent("arrive_request_new 12"));
    // Drawn rows carry a day from 1 up, so 0 means that the row is untouched.
    EXPECT_EQ(Row(2)->toInd, 0) << "no row drawn";
    EXPECT_EQ(TextOf(Row(2)->top), "");

    Open<NewPeoPage>();
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "arrive_request_new 12"), 1);
    EXPECT_EQ(TextOf(Row(2)->top), "累计观看视频3次");
    Page<NewPeoPage>()->Hide();
    info().leiAd = 3;
    EventSystem::Broadcast(Const::ChangeListEvent);  // once shown, a refresh redraws the tab shown
    EXPECT_EQ(TextOf(Row(2)->preTF), "(3/3)");
}

TEST_F(NewPeoPageTest, AClaimAddsItsGainPastAHundredAndTheFourthOpensTheNextDay) {
    StartPastGuide();
    MadeDaysAgo(0);
    EverythingDone();
    // 98 and a gain of 5 make 103, which crosses 100 in a single claim.
    info().newPeoPre = 98;
    NewPeoPage* peo = Open<NewPeoPage>();
    Tap(Row(1)->getBt->gameObject());
    EXPECT_FLOAT_EQ(info().newPeoPre, 103) << "not capped";
    EXPECT_EQ(LastToast(), "进度值+5");
    EXPECT_TRUE(info().newDic[1].levelTask);
    EXPECT_TRUE(Shown(Row(1)->allGBt));
    EXPECT_FALSE(Shown(Row(1)->getBt));
    EXPECT_TRUE(Sent("get_request_new 11"));
    EXPECT_EQ(TextOf(peo->preTF), "103");
    // The text changes at once, but the bar is given 0.6 seconds to move. It stops at 1, a full
    // bar, although the value is 103.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(peo->jinPre->fillAmount(), 1);
    EXPECT_EQ(info().newDay, 1);

    // The first row is already claimed, so these three complete the day, and the last of them
    // moves newDay to 2.
    for (int type = 2; type <= 4; ++type) Tap(Row(type)->getBt->gameObject());
    EXPECT_EQ(info().newDay, 2);
    EXPECT_TRUE(Sent("new_num 1"));
    Step();
    EXPECT_EQ(SavedInfo().newDay, 2);
    EXPECT_TRUE(SavedInfo().newDic[1].cashTask);

    Tap(peo->weiBt->gameObject());
    EXPECT_EQ(MyMainPage::Toasts().size(), 1u) << "a toast still runs: dropped";
    // A new toast is dropped while another runs, so the old one has to be gone before the next
    // message can be checked.
    ToastGone();
    Tap(peo->weiBt->gameObject());
    EXPECT_EQ(LastToast(), "提现名额已用完");
}

TEST_F(NewPeoPageTest, ADayOpensOnlyAfterThePreviousOneIsCompleteAndItsDayHasCome) {
    StartPastGuide();
    MadeDaysAgo(0);
    EverythingDone();
    NewPeoPage* peo = Open<NewPeoPage>();
    EXPECT_EQ(peo->curInd, 0);
    EXPECT_TRUE(Tab(1)->isOn());
    // Day 1 is unfinished and day 2 has not come either. The message names the unfinished tasks,
    // so that condition is reported first.
    Tap(Tab(2)->gameObject());
    EXPECT_EQ(LastToast(), "先完成前一档的任务");
    EXPECT_TRUE(Tab(1)->isOn()) << "switched back";
    EXPECT_EQ(peo->curInd, 0);
    ToastGone();

    // With day 1 complete, the second tap on the tab can fail on the date alone.
    ClaimAll();
    ToastGone();
    Tap(Tab(2)->gameObject());
    EXPECT_EQ(LastToast(), "请在第2天登陆解锁");
    EXPECT_TRUE(Tab(1)->isOn());

    // Now both conditions hold, and opening the page again picks the newest open day by itself.
    MadeDaysAgo(1);
    Open<NewPeoPage>();
    EXPECT_EQ(peo->curInd, 1) << "the latest open day";
    EXPECT_TRUE(Tab(2)->isOn());
    EXPECT_EQ(Row(1)->toInd, 2);
    EXPECT_EQ(TextOf(Row(1)->top), "累计通关8关");
    // Going back to an earlier day is allowed and shows its rows as claimed.
    Tap(Tab(1)->gameObject());
    EXPECT_EQ(peo->curInd, 0);
    EXPECT_TRUE(Shown(Row(1)->allGBt)) << "day 1 is claimed";
}

TEST_F(NewPeoPageTest, OnceEveryDayIsCompleteThePageStaysOnTheLastDay) {
    StartPastGuide();
    // Ten days is beyond the sixth, so the calendar can't be what holds the page on the last tab.
    MadeDaysAgo(10);
    // Completing day 6 leaves newDay at 7, one past the last tab, and the page must still settle
    // on curInd 5.
    info().newDay = 7;
    for (int d = 1; d <= 6; ++d) info().newDic[size_t(d)] = {true, true, true, true};
    EverythingDone();
    NewPeoPage* peo = Open<NewPeoPage>();
    EXPECT_EQ(peo->curInd, 5);
    EXPECT_TRUE(Tab(6)->isOn());
    EXPECT_EQ(Row(1)->toInd, 6);
    EXPECT_TRUE(Shown(Row(4)->allGBt));
}

}  // namespace
