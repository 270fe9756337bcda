/*
 * Drives the coin envelope on a running main screen: every test opens it with Show, then steps
 * simulated time and checks coins, texts and visible buttons. With Show's third argument true the
 * envelope starts closed and pays on the open tap; with false, Show itself pays. Tests that need a
 * given amount set moneyNum before calling Show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "xiake/rewards/CashPanel.h"
#include "xiake/rewards/HBPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The coin envelope of the scene, opened the way a caller would (nothing in the game does).
class HBPanelTest : public main_test::MainScreenFixture {
  protected:
    // A null panel is a fatal failure here, and gtest then skips the test body, which would
    // dereference it.
    void SetUp() override {
        MainScreenFixture::SetUp();
        StartPastGuide();
        hb = HBPanel::Instance();
        ASSERT_NE(hb, nullptr);
    }
    static bool On(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    HBPanel* hb = nullptr;
    int calls = 0;
};

TEST_F(HBPanelTest, AFirstJoinOpensWithoutAVideoAndPaysTheFirstJoinAmount) {
    info().isFristJoin = true;
    hb->Show(
        "", "", true, false, false, "", [this] { ++calls; }, {}, 1, 1, 1);
    EXPECT_TRUE(hb->closePanel->activeSelf());
    EXPECT_EQ(hb->fontimg->sprite, hb->newPeopleRed);
    EXPECT_FALSE(On(hb->closeBtn));
    StepSeconds(1.6);
    EXPECT_TRUE(On(hb->closeBtn)) << "1.5 s later";

    Tap(hb->openBtn->gameObject());
    EXPECT_EQ(host_->CountCalls("showRwAd"), 0u);
    EXPECT_FLOAT_EQ(info().Hb, 18.88f) << "theme 2";
    EXPECT_FALSE(info().isFristJoin);
    // The live flag alone would pass without a save, so the stored copy is checked too.
    EXPECT_FALSE(SavedInfo().isFristJoin);
    EXPECT_TRUE(Sent("open_red_packet 1"));
    EXPECT_EQ(hb->getMoney->text, "获得18.88元已存入");
    EXPECT_EQ(hb->nowMoney->text, "18.88元");
    EXPECT_EQ(hb->lastText->text, "19关后可提现");
    EXPECT_TRUE(On(hb->exitBtn));
    Tap(hb->exitBtn->gameObject());
    StepSeconds(0.4);
    EXPECT_FALSE(hb->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::Log::Contains("back"));
}

TEST_F(HBPanelTest, TheAmountRuleRoundsRangesAndMultipliesAndPaysAtLeastACent) {
    struct Case {
        float moneyNum, bei;
        // Expected credit: 2.346 times 1 rounds to 2.35. A zero amount is raised to 0.01 when bei
        // is 1 or 3, but a bei of 0 keeps it at 0.
        double paid;
    } const cases[] = {{2.346f, 1, 2.35}, {0, 1, 0.01}, {0, 0, 0}, {0, 3, 0.01}};
    double total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moneyNum);
        hb->moneyNum = c.moneyNum;
        hb->Show("", "", false, false, false, "", {}, {}, c.bei, 1, 1);
        EXPECT_DOUBLE_EQ(hb->money, c.paid);
        total += c.paid;
        // Credits add up over the loop (2.35, 2.36, 2.36, 2.37); the tolerance absorbs the float
        // balance.
        EXPECT_NEAR(info().Hb, total, 1e-4);
        hb->hideNoCall();
        StepSeconds(0.4);
    }
}

// With the double offered the exit waits 3 s beside the double; a watched video pays the amount again.
TEST_F(HBPanelTest, TheDoubleAfterItsVideoPaysTheAmountAgainAndTheExitShowsAfterTheCountdown) {
    info().lev = 2;
    // Show credits this 1.5 at once and the video adds another 1.5, hence the 3 checked below.
    hb->moneyNum = 1.5f;
    hb->Show("sign", "", false, true, false, "", {}, {}, 1, 1, 1);
    EXPECT_TRUE(On(hb->doubleBtn));
    EXPECT_FALSE(On(hb->exitBtn));
    EXPECT_EQ(hb->daoTF->text, "3");
    StepSeconds(3.1);
    EXPECT_TRUE(On(hb->exitBtn));
    Tap(hb->doubleBtn->gameObject());
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"qd_video"});
    CompleteVideo();
    EXPECT_TRUE(Sent("daily_double"));
    EXPECT_FLOAT_EQ(info().Hb, 3);
    EXPECT_FALSE(On(hb->doubleBtn));
    EXPECT_EQ(hb->getMoney->text, "获得3元已存入");
}

TEST_F(HBPanelTest, TheCashButtonRunsTheCallbackAndOpensTheCoinCashOutPage) {
    hb->Show(
        "", "", false, false, false, "", [this] { ++calls; }, {}, 1, 1, 1);
    // The callback has to run on this path as well as on the exit button's.
    Tap(hb->cashBtn->gameObject());
    StepSeconds(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hb->gameObject()->activeSelf());
    CashPanel* cash = UIManager::GetBase<CashPanel>();
    EXPECT_TRUE(cash->gameObject()->activeSelf());
    EXPECT_TRUE(cash->callB) << "at player level 1 through initCall";
}

}  // namespace
