/*
 * Plays the sign-in page over the main screen, covering the daily signing with its video and popup
 * and the row of online-time rewards below it. Taps on the page lead to a host video or straight
 * to the popup, and collecting the popup is what changes the saved record. The tests then compare
 * the widgets, the player info, the pooled slot effects and the calls the host received. Sheet
 * overrides and the clock have to be in place before the page is opened, since it works out the
 * current day and its rows from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/OnLineItem.h"
#include "xiake/features/SignItemScript.h"
#include "xiake/features/SignPanel.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The sign-in page of the scene over the main screen. Every fill row pays exactly 10 % here, so a signing
// pays 10 times the day's redXi; a signing counts when its popup is collected.
class SignPanelTest : public main_test::MainScreenFixture {
  protected:
    // The override comes after the base set-up, and before the tests start the screen. Equal min_a
    // and max_a leave no random spread, so amounts can be compared exactly: a day with redXi 1.2
    // pays 10 * 1.2 = 12.
    void SetUp() override {
        MainScreenFixture::SetUp();
        OverrideSheet(
            "配置表_HbFillConfig_Sheet",
            "id,linesId,levels,progressAlue,min_a,max_a,min_b,max_b,min_c,max_c,min_d,max_d\n"
            "1,1,1,0,10,10,1,2,10,15,0,0\n2,2,1,0,10,10,1,2,10,15,0,0\n3,3,1,0,10,10,1,2,10,15,0,0\n"
            "4,4,1,0,10,10,1,2,10,15,0,0\n5,5,1,0,10,10,1,2,10,15,0,0\n6,6,1,0,10,10,1,2,10,15,0,0\n");
    }
    // Opens the page through the main screen's own button, so whatever that button does besides
    // showing the page, such as the effect behind it, is part of the test.
    SignPanel* Open() {
        Tap(page->signBt->gameObject());
        SignPanel* sign = UIManager::GetBase<SignPanel>();
        EXPECT_TRUE(sign->gameObject()->activeSelf());
        return sign;
    }
    void Close(SignPanel* sign) {
        StepSeconds(1.6);  // the close button shows after 1.5 s
        Tap(sign->closeBt->gameObject());
    }
    // Signs today: the button, the video, the popup (collected); returns the popup's showing.
    std::string SignToday(SignPanel* sign) {
        Tap(sign->getBt->gameObject());
        CompleteVideo();
        const std::string showing = Showing();
        Collect();
        return showing;
    }
    // Counts the live slot effects in the shared pool. The pool may have no list under this name,
    // which counts as zero.
    static size_t Effects() {
        auto active = ObjectPool::Instance()->GetSubPoolActive(SignItemScript::kEffectName);
        return active ? active->size() : 0;
    }
    // Days and online rows are numbered from 1 while the vectors start at 0: day 1 is signs[0].
    // There is no bounds check, so the caller must pass a number the page has.
    static SignItemScript* Slot(SignPanel* sign, int day) { return sign->signs[size_t(day - 1)].Get(); }
    static OnLineItem* OnlineRow(SignPanel* sign, int k) { return sign->lineItem[size_t(k - 1)].Get(); }
    static bool Shown(const engine::Handle<engine::GameObject>& g) { return g->activeSelf(); }
    // The dot is found by position, as the claim button's first child; reordering the button's
    // children in the scene breaks this helper.
    static engine::GameObject* ClaimDot(SignPanel* sign) { return sign->zaiBt->gameObject()->child(0); }
};

TEST_F(SignPanelTest, SigningPaysTheDaysMultipleAfterTheVideoAndClosesTheDay) {
    StartPastGuide();
    SignPanel* sign = Open();
    EXPECT_TRUE(sign->GetRed());
    EXPECT_TRUE(sign->signOpen());
    EXPECT_TRUE(sign->getBt->gameObject()->FindChild("red")->activeSelf());
    EXPECT_TRUE(Sent("achieve_signin 1"));
    EXPECT_TRUE(Shown(Slot(sign, 1)->bg2));
    EXPECT_TRUE(Slot(sign, 1)->effect);
    EXPECT_EQ(Effects(), 1u);

    Tap(sign->getBt->gameObject());
    EXPECT_EQ(host_->CountCalls("showRwAd"), 1u);
    EXPECT_TRUE(info().signList.empty()) << "nothing before the video completes";
    CompleteVideo();
    // Day 1 has redXi 1, so the popup offers 10 * 1 = 10.
    EXPECT_EQ(Showing(), "num=10.000000 adNum=0.000000 sign=sign needOpenn=0 needDou=0");
    EXPECT_TRUE(info().signList.empty()) << "the day counts when the envelope is collected";
    Collect();
    EXPECT_EQ(info().signList, std::vector<int>{1});
    EXPECT_EQ(info().signDay, 2);
    EXPECT_EQ(info().signTime, FeatureUtil::Today());
    EXPECT_TRUE(info().daySign);
    EXPECT_TRUE(Sent("signin 1"));
    EXPECT_FALSE(sign->signOpen());
    EXPECT_FALSE(sign->getBt->gameObject()->FindChild("red")->activeSelf());
    EXPECT_TRUE(Shown(Slot(sign, 1)->selImg));
    EXPECT_EQ(Effects(), 0u);
    EXPECT_FALSE(sign->GetRed());
    EXPECT_FALSE(page->signBt->gameObject()->parent()->FindChild("red")->activeSelf()) << "306 was broadcast";
    // One step lets the pending save be written before the stored record is read.
    Step();
    EXPECT_EQ(SavedInfo().signList, std::vector<int>{1});

    Tap(sign->getBt->gameObject());
    EXPECT_EQ(host_->CountCalls("showRwAd"), 1u) << "signed today: the button is inert";
}

// Seven signings on days spread over two weeks fill one cycle; the eighth, on a later day, is day 1 again.
TEST_F(SignPanelTest, SevenSigningsOverTwoWeeksFillOneCycleAndTheEighthStartsANewOne) {
    StartPastGuide();
    // The multiples follow the number of the signing, not the calendar: the second signing pays
    // 1.2 whatever day it falls on, and the eighth is back at 1.
    const float redXi[] = {1, 1.2f, 1.5f, 1.8f, 2, 2.5f, 3, 1};
    // The days in June leave gaps, such as 3, 6 and 7, to show that a missed day neither advances
    // nor resets the cycle.
    const int days[] = {1, 2, 4, 5, 8, 11, 13, 15};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(days[i]);
        SetClock(2024, 6, days[i], 9, 0, 0);
        SignPanel* sign = Open();
        EXPECT_TRUE(sign->signOpen());
        const int today = i < 7 ? i + 1 : 1;
        EXPECT_EQ(info().signDay, today);
        EXPECT_TRUE(Shown(Slot(sign, today)->bg2));
        const std::string showing = SignToday(sign);
        char expected[64];
        // The product is taken in float and then widened for printing. The trailing space ends the
        // number, so the prefix check cannot match a longer one; the second signing expects
        // "num=12.000000 ".
        std::snprintf(expected, sizeof expected, "num=%f ", double(10 * redXi[i]));
        EXPECT_EQ(showing.rfind(expected, 0), 0u) << showing;
        Close(sign);
    }
    // The eighth signing has replaced the full list with day 1 alone, so the next one due is day
    // 2. The stored date is month_day without padding.
    EXPECT_EQ(info().signList, std::vector<int>{1});
    EXPECT_EQ(info().signDay, 2);
    EXPECT_EQ(info().signTime, "6_15");
}

TEST_F(SignPanelTest, OpeningTwiceLeavesOneEffectAndAnyPopupClosingRemovesIt) {
    StartPastGuide();
    SignPanel* sign = Open();
    Close(sign);
    sign = Open();
    EXPECT_EQ(Effects(), 1u);
    EXPECT_TRUE(Slot(sign, 1)->effect);
    EventSystem::Broadcast(Const::ChangeListEvent);  // as every closing red-envelope popup does
    EXPECT_EQ(Effects(), 0u);
    // The effect went away without a signing, so the slot must not be marked as signed.
    EXPECT_FALSE(Shown(Slot(sign, 1)->selImg));
    Close(sign);
    sign = Open();
    EXPECT_EQ(Effects(), 1u) << "back with the next showing";
}

TEST_F(SignPanelTest, TheCloseButtonShowsAfterOneAndAHalfSecondsAndClosingIsPaced) {
    StartPastGuide();
    SignPanel* sign = Open();
    EXPECT_FALSE(sign->closeBt->gameObject()->activeSelf());
    EXPECT_TRUE(page->effect->activeSelf());
    StepSeconds(1.6);
    EXPECT_TRUE(sign->closeBt->gameObject()->activeSelf());
    play().FightLevel = 2;  // 1#1 paces from level 2 on
    Tap(sign->closeBt->gameObject());
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    EXPECT_FALSE(page->effect->activeSelf());
    EXPECT_FALSE(sign->IsInvoking("StartLogTime"));
    // An assertion rather than an expectation, because the next line indexes the first call and
    // would read past an empty list.
    ASSERT_EQ(TextArgs("showIntAd").size(), 1u);
    EXPECT_EQ(TextArgs("showIntAd")[0][0], "qd_int");
}

TEST_F(SignPanelTest, OnlineRewardsPayInTurnOnceTheirTimeIsReachedAndTheFifthClosesTheButton) {
    // The callback runs while the screen is being started, so the stored day already matches today
    // when the day check looks at it.
    StartPastGuide([] { info().fhTime = FeatureUtil::Today(); });  // no day reset of the online seconds
    page->CancelInvoke("StartLogTime");                            // the seconds are set by hand here
    // Below the first row's 300 seconds, so a claim is refused with a toast and getOL stays 0.
    info().onLineTime = 200;
    SignPanel* sign = Open();
    EXPECT_EQ(OnlineRow(sign, 1)->timeTF->text, "5分钟");
    EXPECT_EQ(OnlineRow(sign, 1)->numTF->text, "2");
    EXPECT_TRUE(Shown(OnlineRow(sign, 1)->bg));
    EXPECT_FALSE(Shown(OnlineRow(sign, 1)->lig1));
    Tap(sign->zaiBt->gameObject());
    EXPECT_EQ(MyMainPage::Toasts().back(), "未达到领取奖励时间");
    EXPECT_EQ(info().getOL, 0);

    info().onLineTime = 450;
    StepSeconds(1);  // the open page redraws every second
    EXPECT_TRUE(Shown(OnlineRow(sign, 1)->lig1));
    EXPECT_TRUE(Shown(OnlineRow(sign, 1)->lig)) << "next to claim";
    EXPECT_TRUE(ClaimDot(sign)->activeSelf());
    EXPECT_NEAR(sign->pre[0]->fillAmount(), 0.5f, 1e-4f) << "half way from 300 to 600";
    EXPECT_FLOAT_EQ(sign->pre[1]->fillAmount(), 0);
    EXPECT_TRUE(Sent("arrive_request_online 300"));

    Tap(sign->zaiBt->gameObject());
    EXPECT_EQ(Showing(), "num=2.000000 adNum=6.000000 sign=onLine needOpenn=0 needDou=1");
    Collect();
    // The claimed row's own duration, not the 450 seconds the player has been online.
    EXPECT_EQ(GameManager::Instance().dur, 300);
    EXPECT_TRUE(Sent("get_request_online 300"));
    EXPECT_EQ(info().getOL, 1);
    EXPECT_TRUE(Shown(OnlineRow(sign, 1)->get));
    EXPECT_FALSE(ClaimDot(sign)->activeSelf()) << "row 2 needs 600 s";
    Step();
    EXPECT_EQ(SavedInfo().getOL, 1);

    // Past the durations of all the rows, so the other four can be claimed one after another, with
    // getOL going from 1 to 5.
    info().onLineTime = 3700;
    for (int k = 2; k <= 5; ++k) {
        Tap(sign->zaiBt->gameObject());
        Collect();
    }
    EXPECT_EQ(info().getOL, 5);
    EXPECT_FALSE(sign->zaiBt->interactable());
    EXPECT_FALSE(ClaimDot(sign)->activeSelf());
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown(OnlineRow(sign, k)->get)) << k;
    // The redraw ends itself from within one of its own one-second ticks, so a few seconds must
    // pass before it is found stopped.
    StepSeconds(3);
    EXPECT_FALSE(sign->IsInvoking("StartLogTime")) << "past the last row: the redraw stops";
}

TEST_F(SignPanelTest, AnOnlineRowShowsItsDurationInWholeMinutes) {
    // Durations that are not whole minutes show that the label rounds down: 359 / 60 gives 5, and
    // 360 is the first to give 6.
    OverrideSheet(
        "配置_OnLineConfig_Sheet",
        "Id,duration,reward,videoReward\n1,300,2,6\n2,330,3,9\n3,359,4,12\n4,360,5,15\n5,420,8,24\n");
    StartPastGuide();
    SignPanel* sign = Open();
    const char* minutes[] = {"5分钟", "5分钟", "5分钟", "6分钟", "7分钟"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(OnlineRow(sign, k)->timeTF->text, minutes[k - 1]) << k;
    // Bar k fills between row k + 1 and row k + 2. At 390 seconds the bar from 359 to 360 is full,
    // and the one from 360 to 420 is at 30 / 60 = 0.5.
    info().onLineTime = 390;
    // Called directly, so the bars are redrawn without waiting for the page's next tick.
    sign->ChangeJinPreOne();
    EXPECT_FLOAT_EQ(sign->pre[2]->fillAmount(), 1) << "past both rows";
    EXPECT_FLOAT_EQ(sign->pre[3]->fillAmount(), 0.5f) << "half way from 360 to 420";
}

}  // namespace
