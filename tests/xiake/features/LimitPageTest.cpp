/*
 * Tests a seven-day cash event and a countdown icon on the main screen. For the event, a player
 * signs up for a day, collects its cash through a video once the calendar date has changed, and
 * moves on to the next day; getIndex, isBao and baoTimes in the shared LimitCtro record carry that
 * state. The icon counts down, opens a popup when tapped and starts again after the popup closes.
 * Time is moved by SetClock for dates and by StepSeconds for running timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "xiake/features/LimitCtro.h"
#include "xiake/features/LimitGetScript.h"
#include "xiake/features/LimitIcon.h"
#include "xiake/features/LimitPage.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/ui/widgets/HuxiScript.h"

namespace {

using feature_test::RewardPageFixture;

// The event of the shipped sheet: seven days paying 0.5, 0.5, 0.8, 1, 1.2, 1.5 and 2 yuan.
class LimitPageTest : public RewardPageFixture {
  protected:
    // This is a reference to the live record, so a write here changes the game's state at once but
    // redraws nothing; tests open the page or broadcast afterwards.
    static LimitData& Record() { return LimitCtro::Instance().limitPage; }
    static engine::GameObject* IconHolder(MyMainPage* main) { return main->mainGame->FindChild("limitBox"); }
    static LimitGetScript* Countdown(MyMainPage* main) {
        return main->mainGame->FindChild("limitGet")->GetComponent<LimitGetScript>();
    }
    // Works while the collect button is shown. No popup follows the video: the cash flies in by
    // itself a little later.
    void Collect(LimitPage* limit) {
        Tap(limit->getBt->gameObject());
        CompleteVideo();
    }
};

TEST_F(LimitPageTest, TheCashStillToComeIsTheRewardsFromTheCurrentDayToTheEnd) {
    StartPastGuide();
    // All seven rewards add up to 7.5. From day 2 the first 0.5 drops out and leaves 7, and on day
    // 7 just the last 2 remains. An index of 0 counts like day 1.
    const struct {
        int getIndex;
        float left;
    } cases[] = {{1, 7.5f}, {2, 7}, {7, 2}, {0, 7.5f}};
    for (const auto& c : cases) {
        Record().getIndex = c.getIndex;
        EXPECT_FLOAT_EQ(LimitCtro::Instance().GetNoGetNum(), c.left) << c.getIndex;
    }
}

TEST_F(LimitPageTest, ASignUpAt2359IsCollectableFromMidnightAndTheNextDayOpensAtOnce) {
    // One minute before midnight shows that the wait is for a new date and not for 24 hours.
    SetClock(2024, 5, 3, 23, 59, 0);
    StartPastGuide();
    engine::GameObject* dot = IconHolder(page)->FindChild("red");
    EXPECT_TRUE(dot->activeSelf()) << "not signed up";
    Tap(IconHolder(page)->FindChild("limitBt"));
    LimitPage* limit = Page<LimitPage>();
    ASSERT_TRUE(limit->gameObject()->activeSelf());
    EXPECT_TRUE(Sent("xshd_showp 1"));
    EXPECT_EQ(TextOf(limit->numTF), "第1天奖励0.5元现金");
    EXPECT_EQ(TextOf(limit->tipTF), "报名后次日登录，看视频领取0.5元");
    EXPECT_TRUE(Shown(limit->zhiBt));
    EXPECT_FALSE(Shown(limit->getBt));

    Tap(limit->zhiBt->gameObject());
    EXPECT_TRUE(Record().isBao);
    EXPECT_TRUE(Sent("xshd_apply 0.5"));
    EXPECT_TRUE(Shown(limit->baoTF));
    EXPECT_FALSE(limit->zhiBt->interactable());
    EXPECT_EQ(TextOf(limit->tipTF), "已报名，明天登录即可领取0.5元");
    EXPECT_FALSE(dot->activeSelf()) << "signed up today";
    // The sign-up is looked for in the store after a step, not in the frame of the tap.
    Step();
    LimitData saved;
    ASSERT_EQ(engine::SaveStore::Load(LimitCtro::kRecordId, saved), engine::LoadStatus::Ok);
    EXPECT_TRUE(saved.isBao);

    // A minute has passed, but the date differs from that of the sign-up. Reopening the page then
    // swaps the sign-up button for the collect button.
    SetClock(2024, 5, 4, 0, 0, 0);
    Open<LimitPage>();
    EXPECT_TRUE(Shown(limit->getBt));
    EXPECT_FALSE(Shown(limit->zhiBt));
    EXPECT_EQ(TextOf(limit->tipTF), "报名后次日登录，看视频领取0.5元");
    EXPECT_TRUE(LimitPage::GetRed());

    // Read before collecting, as the credit arrives with a delay and is compared with this
    // balance.
    const float before = play().hbCoin;
    host_->ClearCalls();
    Collect(limit);
    EXPECT_EQ(TextArgs("showRwAd"), (std::vector<std::vector<std::string>>{{"xshd_video"}}));
    EXPECT_TRUE(Sent("xshd_get 0.5"));
    EXPECT_EQ(Record().getIndex, 2);
    // Collecting clears the sign-up as well as advancing the day, so each day needs a sign-up of
    // its own.
    EXPECT_FALSE(Record().isBao);
    EXPECT_EQ(TextOf(limit->numTF), "第2天奖励0.5元现金");
    ASSERT_TRUE(Shown(limit->zhiBt)) << "day 2 can be signed up for in the same visit";
    // 1.6 seconds is just past the fly-in's 1.5.
    StepSeconds(1.6);
    EXPECT_NEAR(play().hbCoin, before + 0.5f, 1e-4) << "the fly-in credits the cash 1.5 s later";

    Tap(limit->zhiBt->gameObject());
    EXPECT_TRUE(Shown(limit->baoTF)) << "day 2 waits for the next calendar day";
    EXPECT_FALSE(Shown(limit->getBt));
}

TEST_F(LimitPageTest, CollectingTheLastDayEndsTheEventAndTheIconHidesAtTheNextDayCheck) {
    StartPastGuide();
    Record().getIndex = 7;
    // A sign-up dated to an earlier day is what makes day 7 collectable as soon as the page opens.
    Record().isBao = true;
    Record().baoTimes = TimeExtension::MakeDateTime(2024, 5, 2, 12);
    LimitPage* limit = Open<LimitPage>();
    Collect(limit);
    EXPECT_TRUE(Record().isOver);
    // The index must not run on to 8, since there are seven rewards. isOver marks the end instead.
    EXPECT_EQ(Record().getIndex, 7) << "back on the last day";
    EXPECT_EQ(TextOf(limit->tipTF), "活动已结束");
    EXPECT_FALSE(Shown(limit->getBt)) << "nothing to collect again";
    EXPECT_FALSE(Shown(limit->zhiBt));
    EXPECT_TRUE(IconHolder(page)->activeSelf());
    // The icon reacts to this broadcast and not to the collecting itself, so it is still there one
    // line earlier.
    EventSystem::Broadcast(Const::IconChange);
    EXPECT_FALSE(IconHolder(page)->activeSelf());
}

TEST_F(LimitPageTest, TheCountdownIconIsReady59SecondsAfterItStartsAndPaysThroughThePopup) {
    StartPastGuide();
    LimitGetScript* icon = Countdown(page);
    EXPECT_EQ(TextOf(icon->lTF), "00:59") << "01:00, then the first tick at once";
    EXPECT_TRUE(Shown(icon->daoImg));
    EXPECT_FALSE(Shown(icon->getImg));
    Tap(icon->gameObject());
    EXPECT_EQ(LastToast(), "请在倒计时结束后领取");
    EXPECT_FALSE(PopupShown());

    // From 00:59, 58 further ticks lead to 00:01. The extra half second keeps the check away from
    // a tick, and one more second brings the tick that makes the icon ready.
    StepSeconds(58.5);  // the countdown began with the main screen's first showing, a moment ago
    EXPECT_EQ(TextOf(icon->lTF), "00:01");
    EXPECT_FALSE(Shown(icon->getImg));
    StepSeconds(1.0);
    EXPECT_TRUE(Shown(icon->getImg));
    EXPECT_TRUE(Shown(icon->part));
    EXPECT_FALSE(Shown(icon->daoImg));
    EXPECT_EQ(TextOf(icon->lTF), "00:01") << "the text keeps its last value";
    EXPECT_TRUE(icon->gameObject()->GetComponent<HuxiScript>()->enabled()) << "breathing while ready";

    Tap(icon->gameObject());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->toSign, "xian");
    EXPECT_TRUE(Popup()->needDouble);
    EXPECT_TRUE(Sent("main_hb_iconp"));
    // Closing the popup is what restarts the countdown, so the icon's state is read after this and
    // a step.
    Popup()->Hide();
    Step();
    EXPECT_EQ(TextOf(icon->lTF), "00:59") << "counting again";
    EXPECT_TRUE(Shown(icon->daoImg));
    EXPECT_FALSE(icon->gameObject()->GetComponent<HuxiScript>()->enabled());
}

// Two presses of the ready icon in one frame (both reach it before its popup is up) ask for one envelope:
// the second would otherwise wait behind the first and pay the icon's prize again.
TEST_F(LimitPageTest, TwoPressesOfTheReadyCountdownIconPayItsEnvelopeOnce) {
    StartPastGuide();
    LimitGetScript* icon = Countdown(page);
    StepSeconds(60);
    ASSERT_TRUE(Shown(icon->getImg));
    // Called directly, with no step between the calls, so that both fall into one frame.
    icon->LimitClick();
    icon->LimitClick();
    Step();
    // Adds up all tiers, so the check needn't know which of them received the prize.
    const auto progress = [] {
        float sum = 0;
        for (const auto& [id, tier] : play().redItemDatas) sum += tier.nowProgerss;
        return sum;
    };
    const float before = progress();
    OpenAndCollectEnvelope();
    // Gives a second envelope waiting in line the time to appear.
    StepSeconds(2);
    EXPECT_FALSE(EnvelopeShown()) << "no second envelope";
    // One doubled prize (and what a booked video adds beside it), not two.
    EXPECT_GE(progress() - before, LimitGetScript::kDoubled);
    // Two prizes would reach at least twice kDoubled, so staying below that proves a single
    // payment while leaving room for the video's addition.
    EXPECT_LT(progress() - before, 2 * LimitGetScript::kDoubled);
    const auto events = Events();
    // Counted, because a mere check for presence would not tell one event from two.
    EXPECT_EQ(std::count(events.begin(), events.end(), "main_hb_iconp"), 1);
}

}  // namespace
