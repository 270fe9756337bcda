/*
 * Runs the cash-out page against a fake host that the test answers by hand. A withdrawal takes two
 * answers, first for the coin report (hbCoin) and then for the transfer (wxTixian), and coins and
 * marks change after the second one only. Open prepares the saved values, starts the game, clears
 * the requests left from the start and shows the page. The tests then cover the amount chosen at
 * opening, the reasons for a refusal, the withdrawal itself and the daily streak.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/rewards/CashPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The coin cash-out page of the scene with its six amounts (1 to 6: 50, 100, 200, 0.3, 10, 20 yuan).
class CashPanelTest : public main_test::MainScreenFixture {
  protected:
    CashPanel* Open(const std::function<void()>& before = {}) {
        // `before` runs inside the start's own setup, so the page already finds the test's values
        // when it is shown.
        StartPastGuide([before] {
            info().isGetFuWu = true;
            if (before) before();
        });
        // Answers what the start itself has queued, one entry at a time. Otherwise a later Account
        // call would answer one of those requests and not the test's own.
        while (!WeChat_AndroidHelps::Queue(WeChat_AndroidHelps::Pair::Shared).empty())
            Account("OnCompleteCallback");
        UIManager::Show<CashPanel>();
        Step();
        return UIManager::GetBase<CashPanel>();
    }
    void Account(const char* answer) {
        host_->Answer("WeChat_AndroidHelps", answer, "1");
        // The frame lets the page act on the answer before the test looks at it.
        Step();
    }
    static bool On(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }
};

TEST_F(CashPanelTest, ShowingChoosesTheFirstPayoutAndOffersTheLoginWhileLoggedOut) {
    CashPanel* cash = Open([] {
        info().Hb = 12345;
        info().Level = 3;
    });
    EXPECT_EQ(cash->chooseType, 4);
    // Level is the level to be played next, so Level 3 means two levels passed: 2/5.
    EXPECT_EQ(cash->t1->text, "累积通关5关：目前2/5");
    EXPECT_EQ(cash->balanceText->text, "12345");
    // 10000 coins are one yuan, so 12345 coins are 1.2345, shown with two decimals.
    EXPECT_EQ(cash->monTF->text, "≈1.23元");
    EXPECT_TRUE(On(cash->sign));
    EXPECT_FALSE(On(cash->can));
    EXPECT_TRUE(engine::Log::Contains("没有登陆"));
    EXPECT_TRUE(Sent("withdrawp") && Sent("withdrawu"));
    // `amounts` counts from 0 while chooseType counts from 1, so index 3 is amount 4.
    EXPECT_FALSE(cash->amounts[3]->gameObject()->child(1)->activeSelf())
        << "the chosen amount's cover is off";
    EXPECT_TRUE(cash->amounts[4]->gameObject()->child(1)->activeSelf());
}

TEST_F(CashPanelTest, EachAmountSaysWhyItCannotBeWithdrawn) {
    CashPanel* cash = Open();
    struct Case {
        int amount;
        float coins;
        int level, streak;
        bool got3;
        bool blocked;
        const char* message;
    } const cases[] = {
        {1, 499999, 1, 0, false, true, "余额不足"},
        {1, 500000, 1, 0, false, true, "请先提现上一档额度"},
        {6, 200000, 1, 0, false, true, "请先提现上一档额度"},
        {4, 3000, 5, 0, false, true, "请先完成任务"},
        {4, 2999, 9, 0, false, true, "余额不足"},
        {4, 3000, 6, 0, false, false, ""},
        {5, 100000, 1, 9, true, true, "请先完成任务"},
        {5, 100000, 1, 9, false, true, "请先提现上一档额度"},
        {5, 100000, 1, 10, true, false, ""},
    };
    // The balance is checked first: 2999 coins fail amount 4 even at level 9. Amount 4 then needs
    // five levels passed, so level 5 is refused and level 6 accepted. Amount 5 needs a streak of
    // 10; at 9 the message depends on whether amount 4 was already paid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount * 1000 + c.level);
        info().Hb = c.coins;
        info().Level = c.level;
        info().tiSign = c.streak;
        info().isGet3Money = c.got3;
        // Cleared for each row, so an accepted amount is not judged by the message of the row
        // before.
        cash->money->text = "";
        cash->MonyButton(c.amount);
        cash->ChangeType();
        EXPECT_EQ(cash->isShowTi, c.blocked);
        EXPECT_EQ(cash->money->text, c.message);
    }
}

// The amount chosen at the press is withdrawn, one withdrawal at a time (also across a closing and opening of
// the page); its success takes its coins, never below 0, and marks what was paid: amount 5 is used up
// without opening amount 4's mark, amount 4 opens amount 5.
TEST_F(CashPanelTest, OneWithdrawalAtATimeTakesTheChosenAmountAndMarksWhatWasPaid) {
    CashPanel* cash = Open([] {
        info().Hb = 150000;
        info().Level = 7;
        // With the streak at 10, amount 5 goes through although isGet3Money is still false.
        info().tiSign = 10;
        WeChatContral::Instance().mWexinIsLogin.Set(true);
    });
    EXPECT_EQ(cash->chooseType, 4);
    Tap(cash->amounts[4]->gameObject());  // 10 yuan
    Tap(cash->can->gameObject());
    cash->Hide();
    UIManager::Show<CashPanel>();
    Step();
    cash->MonyButton(5);
    Tap(cash->can->gameObject());
    // Two presses with a hide and a show between them give one report: the first withdrawal still
    // waits for its answer and blocks the second.
    EXPECT_EQ(TextArgs("hbCoin"), (std::vector<std::vector<std::string>>{{"100000", "10000"}}));
    Account("OnCompleteCallback");  // the coin report
    EXPECT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"100000"}}));
    info().Hb = 40000;  // coins gone meanwhile
    Account("OnCompleteCallback");
    // Taking 100000 from the 40000 left would give -60000, so the balance stops at 0.
    EXPECT_FLOAT_EQ(info().Hb, 0) << "never below what is held";
    EXPECT_FLOAT_EQ(SavedInfo().Hb, 0);
    EXPECT_EQ(cash->balanceText->text, "0");
    EXPECT_FALSE(SavedInfo().isGet3Money) << "amount 4 was not paid";
    EXPECT_TRUE(cash->amounts[3]->interactable());
    EXPECT_FALSE(cash->amounts[4]->interactable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("5tx", 0), 1);
    EXPECT_TRUE(Sent("withdraw 7"));
    EXPECT_EQ(cash->money->text, "提现成功");
    EXPECT_TRUE(cash->isc);
    StepSeconds(0.6);
    EXPECT_FALSE(cash->isc);

    // Amount 5 is used up.
    info().Hb = 150000;
    // Called directly, since the amount's button is disabled by now. The page refuses by itself
    // and sends no second transfer.
    cash->MoneyFly();
    EXPECT_EQ(host_->CountCalls("wxTixian"), 1u);
    EXPECT_EQ(cash->money->text, "名额已用完");

    // Amount 4: a refusal keeps the coins; the success takes 3000 and opens amount 5.
    Tap(cash->amounts[3]->gameObject());
    Tap(cash->can->gameObject());
    Account("OnCompleteCallback");
    // The report succeeded and the transfer failed, so no coins are taken. The failure also ends
    // the pending withdrawal, which lets the next tap start a new one.
    Account("OnFaildCallback");
    EXPECT_FLOAT_EQ(info().Hb, 150000);
    EXPECT_EQ(cash->money->text, "提现失败");
    Tap(cash->can->gameObject());
    Account("OnCompleteCallback");
    Account("OnCompleteCallback");
    EXPECT_EQ(TextArgs("wxTixian").back(), std::vector<std::string>{"3000"});
    EXPECT_FLOAT_EQ(SavedInfo().Hb, 147000);
    EXPECT_TRUE(SavedInfo().isGet3Money);
    EXPECT_FALSE(cash->amounts[3]->interactable());
    EXPECT_EQ(cash->chooseType, 5);
}

TEST_F(CashPanelTest, TheStreakSignsOnceADayAfterItsVideo) {
    CashPanel* cash = Open([] { info().isGet3Money = true; });
    ASSERT_EQ(cash->chooseType, 5);
    ASSERT_TRUE(cash->signBt->interactable());
    Tap(cash->signBt->gameObject());
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"ten_qd_video"});
    // The streak rises only once the video has been completed; the tap merely asks for it.
    CompleteVideo();
    EXPECT_EQ(info().tiSign, 1);
    EXPECT_EQ(SavedInfo().tiSignTime, "5_3");
    EXPECT_TRUE(Sent("ten_video"));
    EXPECT_EQ(cash->t1->text, "连续签到10天：目前1/10");
    EXPECT_FALSE(cash->signBt->interactable());
    // Goes past the disabled button to show that the handler itself also refuses a second signing
    // on the same day.
    cash->SignBtOnClick();
    EXPECT_EQ(host_->CountCalls("showRwAd"), 1u) << "signed today";
}

}  // namespace
