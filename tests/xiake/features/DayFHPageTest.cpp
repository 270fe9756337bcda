/*
 * Checks the dividend page and the list of five daily tasks by putting values into the player's
 * record, opening the page and comparing its texts, bars and buttons with results worked out by
 * hand. The page tests start the game with StartPastGuide and then act through taps on the pages.
 * A claim runs from the row's button through a video and a popup to a flag in dayDic, a gain in
 * fhPre and a saved record. The rule for counting paid times is tested without a running game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "xiake/features/DayFHPage.h"
#include "xiake/features/DayItem.h"
#include "xiake/features/FHPage.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/framework/ui/ExplainPage.h"

namespace {

using feature_test::RewardPageFixture;

class DividendPagesTest : public RewardPageFixture {
  protected:
    // Types count from 1 and the list from 0, so type 5 is items[4]. A type of 0 would wrap round
    // to a huge index, because the subtraction is cast to size_t.
    DayItem* Row(int type) { return Page<DayFHPage>()->items[size_t(type - 1)].Get(); }
    // Claims the row's task: the button, its video, the popup collected.
    void Claim(int type) {
        // The row must already show its claim button, and the three steps depend on their order:
        // the popup comes after the video has finished.
        Tap(Row(type)->getBt->gameObject());
        CompleteVideo();
        CollectPopup();
    }
};

TEST(FHPagePaidCount, ATimeCountsAsPaidOnlyOnceNowIsPastItToTheSecond) {
    // The times are deliberately unsorted, so the count can't rely on stopping at the first one
    // still to come.
    const std::vector<MyTimeType> times = {{10, 15, 30}, {9, 59, 59}, {22, 1, 1}};
    struct Case {
        int h, m, s, paid;
    } cases[] = {
        {10, 15, 30, 1},  // 10:15:30 itself is not paid yet
        {10, 15, 31, 2}, {9, 59, 59, 0}, {10, 0, 0, 1}, {23, 0, 0, 3}, {0, 0, 0, 0},
    };
    // Hours, minutes and seconds must be compared as one time. At 10:00:00 the entry 9:59:59 is
    // paid although its minutes and seconds are larger, and at 23:00:00 so is 22:01:01.
    for (const Case& c : cases)
        EXPECT_EQ(FHPage::PaidCount(times, c.h, c.m, c.s), c.paid) << c.h << ":" << c.m << ":" << c.s;
}

TEST_F(DividendPagesTest, TheDividendPageShowsTodaysPaidDividendsTheirSumAndTheDurianProgress) {
    StartPastGuide();
    PlayerInfo& i = info();
    // With the clock at 10:15:31 the first two entries are past and 20:00:00 is not, so two count
    // as paid.
    i.fhDic = {{10, 15, 30}, {9, 0, 0}, {20, 0, 0}};
    i.curfh = 3;
    // The total shown is qwfh less curfh plus today's paid count: 13 - 3 + 2 = 12.
    i.qwfh = 13;
    i.suifh = 200.5;
    i.fhPre = 12.5f;
    SetClock(2024, 5, 3, 10, 15, 31);
    // Emptied just before opening, so the events checked below come from this opening and not from
    // the start of the game.
    host_->ClearCalls();
    FHPage* fh = Open<FHPage>();
    EXPECT_EQ(TextOf(fh->curTF), "2");
    EXPECT_EQ(TextOf(fh->allTF), "12") << "earlier days' 10 and today's 2 paid";
    EXPECT_EQ(TextOf(fh->liuTF), "200.5");
    // Two paid dividends at 200.5 each make 401.
    EXPECT_EQ(TextOf(fh->fhTF), "401");
    EXPECT_EQ(TextOf(fh->jinTF), "榴莲进度:12.50%");
    // fhPre is a percentage while the bar takes a fraction, so 12.5 becomes 0.125.
    EXPECT_FLOAT_EQ(fh->jinPre->fillAmount(), 0.125f);
    EXPECT_TRUE(Sent("dividentp"));
    EXPECT_TRUE(Sent("dividentu"));

    // The help buttons: explanations 0, 1 and 2 (the last also counts), and a toast.
    ExplainPage* explain = Page<ExplainPage>();
    const struct {
        engine::Button* button;
        int text;
    } helps[] = {{fh->wanBt.Get(), 0}, {fh->fenBt.Get(), 1}, {fh->addBt.Get(), 2}};
    for (const auto& h : helps) {
        Tap(h.button->gameObject());
        EXPECT_TRUE(explain->gameObject()->activeSelf());
        EXPECT_EQ(explain->tf->text, ExplainPage::kTexts[size_t(h.text)]);
        // Closing the explanation in each round lets the next round's activeSelf check tell of a
        // new opening.
        Tap(explain->btn_Cancel->gameObject());
    }
    EXPECT_TRUE(Sent("divident_go"));
    Tap(fh->weiBt->gameObject());
    EXPECT_EQ(LastToast(), "获得分红榴莲后每日可领取分红");
    Tap(fh->btn_Cancel->gameObject());
    EXPECT_FALSE(fh->gameObject()->activeSelf());
}

TEST_F(DividendPagesTest, OnATallScreenTheTitleBarAndTheCancelButtonSit60UnitsLower) {
    // The size has to be set before the game starts. The page is looked up here and not opened, so
    // its layout must already be shifted by then.
    engine::Screen::SetSize(1080, 2160);
    StartPastGuide();
    FHPage* fh = Page<FHPage>();
    EXPECT_FLOAT_EQ(fh->top->anchoredPosition.y, 390 - FHPage::kTallShift);
    EXPECT_FLOAT_EQ(fh->btn_Cancel->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    390 - FHPage::kTallShift);
}

TEST_F(DividendPagesTest, EachRowShowsItsCounterAgainstItsGoalAndTheGoToOfItsType) {
    // The values are handed to StartPastGuide instead of being set after it, so that the start
    // itself meets a day whose draw is done.
    StartPastGuide([] {
        info().fhTime = FeatureUtil::Today();  // the day's draw has run: the counters below stay
        info().dayDic.assign(5, false);
        info().dayLevel = 4;
        info().dayAdNum = 7;
        info().dayBi = 123.5f;
        TurnUtil::Instance().turn.dayTurn = 1;
    });
    DayFHPage* tasks = Open<DayFHPage>();
    const struct {
        int type;
        const char* caption;
        const char* progress;
        float fill;
        bool claimable;
    } rows[] = {
        {1, "今日累积通关15关", "4/15", 4 / 15.f, false},
        {2, "今日转盘抽奖3次", "1/3", 1 / 3.f, false},
        {3, "领取签到奖励", "0/1", 0, false},
        {4, "今日观看视频5次", "5/5", 1, true},  // 7 shows as the goal
        {5, "今日累积赚取4W红包币", "123.5/40000", 123.5f / 40000, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        DayItem* row = Row(r.type);
        EXPECT_EQ(TextOf(row->top), r.caption);
        EXPECT_EQ(TextOf(row->preTF), r.progress);
        // The expected fills are float divisions such as 4 / 15, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(row->jinPre->fillAmount(), r.fill, 1e-6);
        EXPECT_EQ(TextOf(row->biNum), std::to_string(StaticData::Instance().dTDic.at(r.type).videoReward()));
        // No flag in dayDic is set, so a row shows either its claim button or its go-to button,
        // depending on whether the goal is reached.
        EXPECT_EQ(Shown(row->getBt), r.claimable);
        EXPECT_EQ(Shown(row->finBt), !r.claimable);
        EXPECT_EQ(Shown(row->diImg), (r.type - 1) % 2 == 0) << "the stripe on even positions";
    }
    EXPECT_TRUE(Sent("arrive_request_task 4"));

    // Go-to: the turntable, the sign-in page; the level row closes only outside a level.
    Tap(Row(2)->finBt->gameObject());
    EXPECT_FALSE(tasks->gameObject()->activeSelf());
    EXPECT_TRUE(Page<TurntablePanel>()->gameObject()->activeSelf());
    Page<TurntablePanel>()->Hide();
    Open<DayFHPage>();
    Tap(Row(3)->finBt->gameObject());
    EXPECT_TRUE(Page<SignPanel>()->gameObject()->activeSelf());
    Page<SignPanel>()->Hide();
    Open<DayFHPage>();
    // With IsOver false a level is still running and the tap leaves the list open. With it true
    // the same tap closes the list.
    GameManager::Instance().IsOver = false;
    Tap(Row(1)->finBt->gameObject());
    EXPECT_TRUE(tasks->gameObject()->activeSelf());
    GameManager::Instance().IsOver = true;
    Tap(Row(1)->finBt->gameObject());
    EXPECT_FALSE(tasks->gameObject()->activeSelf());
}

TEST_F(DividendPagesTest, ASignedInDayMakesRowThreeClaimableOnceAndTheClaimAddsTheTaskGainToTheDurian) {
    StartPastGuide();
    info().dayDic.clear();  // no flag yet (as before any daily draw): a claim must still be kept
    info().daySign = true;
    info().fhPre = 10;
    Open<DayFHPage>();
    ASSERT_TRUE(Shown(Row(3)->getBt));
    host_->ClearCalls();
    Claim(3);
    EXPECT_EQ(TextArgs("showRwAd"), (std::vector<std::vector<std::string>>{{"daily_rw_video"}}));
    // The empty list has to grow to five flags before the third, at index 2, can be set.
    EXPECT_EQ(info().dayDic, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FLOAT_EQ(info().fhPre, 10 + StaticData::Instance().outBonus.task());
    EXPECT_TRUE(Sent("get_request_task 3"));
    EXPECT_TRUE(Shown(Row(3)->allGBt));
    EXPECT_FALSE(Shown(Row(3)->getBt));
    // The save is read after one more step, as the claim's change is not looked for in the store
    // within the same frame.
    Step();
    EXPECT_EQ(SavedInfo().dayDic, info().dayDic);

    // The popup's closing redraws the rows (309): still claimed, nothing more to claim.
    Open<DayFHPage>();
    EXPECT_TRUE(Shown(Row(3)->allGBt));

    // The day's reset turns the row back to its go-to: the goal is worked out anew at every drawing.
    info().daySign = false;
    info().dayDic.assign(5, false);
    Open<DayFHPage>();
    EXPECT_TRUE(Shown(Row(3)->finBt));
    EXPECT_FALSE(Shown(Row(3)->getBt));
}

TEST_F(DividendPagesTest, ClaimingTheLastOfTheFiveSendsTaskNumAndTheDurianStaysAtItsCap) {
    StartPastGuide();
    const float cap = StaticData::Instance().outBonus.max();
    // The third flag is the one still false, so claiming row 3 completes all five.
    info().dayDic = {true, true, false, true, true};
    info().daySign = true;
    // Starting at the cap means that the task's gain has no room, which separates saving the flag
    // from any growth of fhPre.
    info().fhPre = cap;
    Open<DayFHPage>();
    Claim(3);
    EXPECT_FLOAT_EQ(info().fhPre, cap);
    EXPECT_TRUE(Sent("task_num"));
    Step();
    EXPECT_EQ(SavedInfo().dayDic, std::vector<bool>(5, true)) << "saved although the durian did not grow";
}

}  // namespace
