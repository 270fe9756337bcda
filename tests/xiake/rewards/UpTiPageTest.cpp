/*
 * Opens the level-up cash-out page with the main screen's button and checks its level bar, its
 * four rows and what pressing a row does. Conditions come from the player record, which each test
 * fills in StartPastGuide's callback, before the main screen is first shown. A withdrawal reports
 * the coins first and goes out only after that report is answered, so Account has to be called
 * once for each step, after SettleAccount has emptied the queue of start-up's requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/rewards/UpItem.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The level-up cash-out page of the scene, opened by the main screen's upgrade button: four rows (two
// cash-out rows of type 1, the cash tasks 3 and 4).
class UpTiPageTest : public main_test::MainScreenFixture {
  protected:
    UpTiPage* Open() {
        Tap(page->upBt->gameObject());
        UpTiPage* up = UIManager::GetBase<UpTiPage>();
        EXPECT_TRUE(up->gameObject()->activeSelf());
        return up;
    }
    // Rows are numbered from 1 here and in the tests, while the page's list and upDic start at 0.
    static UpItem* Row(UpTiPage* up, int dayType) { return up->items.at(size_t(dayType - 1)).Get(); }
    void Press(UpItem* row) {
        Tap(row->finBt->gameObject());
        StepSeconds(1.7);  // the toast runs out
    }
    // The callback's name alone carries the outcome; the text is "1" for success and failure
    // alike.
    void Account(const char* answer) {
        host_->Answer("WeChat_AndroidHelps", answer, "1");
        Step();
    }
    // Answers what start-up left waiting (the anonymous entry), so the next answers are the page's.
    void SettleAccount() {
        while (!WeChat_AndroidHelps::Queue(WeChat_AndroidHelps::Pair::Shared).empty())
            Account("OnCompleteCallback");
    }
    // Reads the last entry without checking for an empty list, so call it only after something has
    // raised a toast.
    static const std::string& LastToast() { return MyMainPage::Toasts().back(); }
};

TEST_F(UpTiPageTest, ShowsLevelBarConditionsAndAmountsAndRedDotsTheMetRowsNotYetClaimed) {
    // lev drives the bar and the "level reached" rows, Level the count of levels passed. Level 3
    // means 2 passed, short of row 1's 15; lev 5 meets row 2's 5 exactly.
    StartPastGuide([] {
        info().lev = 5;
        info().exp = 90;
        info().Level = 3;
    });
    int redUp = 0;
    // Registered before Open, because the event is raised while the page is being shown.
    EventSystem::Register(Const::Red_Up, EventHandler(page, "count", [&](const std::any&) { ++redUp; }));
    UpTiPage* up = Open();
    EXPECT_EQ(up->levTF->text, "5");
    EXPECT_EQ(up->levTF1->text, "5");
    EXPECT_FLOAT_EQ(up->jinPre->fillAmount(), 0.5f) << "90 of level 5's 180";

    struct Want {
        const char* top;
        const char* num;
        bool met;
        const char* badge;
    } const want[] = {
        {"累计通关：15", "0.3元", false, "wei"},  // 2 levels passed
        {"等级达到：5", "0.3元", true, "wei"},
        {"等级达到：10", "1元", false, "hb"},  // cash task 3, type 0
        {"等级达到：15", "2元", false, "wei"},
    };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        UpItem* row = Row(up, i);
        const Want& w = want[i - 1];
        EXPECT_EQ(row->top->text, w.top);
        EXPECT_EQ(row->num->text, w.num);
        EXPECT_EQ(row->canGet, w.met);
        EXPECT_EQ(row->red->activeSelf(), w.met);
        EXPECT_EQ(row->wei->activeSelf(), std::string(w.badge) == "wei");
        EXPECT_EQ(row->hb->activeSelf(), std::string(w.badge) == "hb");
    }
    EXPECT_EQ(redUp, 1);
    EXPECT_TRUE(Sent("can_level5_03")) << "row 2's condition met, once ever";
    EXPECT_TRUE(Sent("arrive_request_level 5"));

    // Row 2 has its condition met and is still turned away with its own toast, so a red dot does
    // not promise a payment.
    Press(Row(up, 2));
    EXPECT_EQ(LastToast(), "提现名额已用完");
    Press(Row(up, 1));
    EXPECT_EQ(LastToast(), "未达到条件");
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);
}

// Row 1 withdraws 5000 coins once: a second press while the answer is pending sends nothing, and the answer,
// whichever it is, uses the row up for good.
class UpTiPageWithdraw : public UpTiPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpTiPageWithdraw, RowOneWithdrawsOnceAndIsClaimedWhateverTheAnswer) {
    const bool ok = GetParam();
    {
        StartPastGuide([] {
            info().isGetFuWu = true;  // no restore request waits before the withdrawal
            // Level 16 means 15 levels passed, the smallest value that meets row 1's condition.
            info().Level = 16;
        });
        WeChatContral::Instance().mWexinIsLogin.Set(true);
        SettleAccount();
        UpTiPage* up = Open();
        UpItem* row = Row(up, 1);
        ASSERT_TRUE(row->canGet);
        Press(row);
        // The first press is still waiting for the coin report, so the exact list below would show
        // a second "hbCoin" if this one got through.
        Press(row);
        ASSERT_EQ(TextArgs("hbCoin"), (std::vector<std::vector<std::string>>{{"5000", "10000"}}));
        Account("OnCompleteCallback");  // the coin report
        ASSERT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"5000"}}));
        // The second answer settles the withdrawal. Only the toast, the log line and the
        // "fifteen_03" event depend on it; the row is used up either way.
        Account(ok ? "OnCompleteCallback" : "OnFaildCallback");
        EXPECT_TRUE(engine::Log::Contains(std::string("提现结果：") + (ok ? "True" : "False")));
        EXPECT_EQ(LastToast(), ok ? "提现成功" : "提现失败");
        EXPECT_EQ(row->num->text, "已领取");
        EXPECT_FALSE(row->finBt->interactable());
        EXPECT_TRUE(info().upDic[0]);
        EXPECT_TRUE(SavedInfo().upDic[0]) << "saved at once";
        EXPECT_EQ(Sent("fifteen_03"), ok);

        up->Hide();
        Tap(page->upBt->gameObject());
        EXPECT_EQ(row->num->text, "已领取") << "claimed on the next showing too";
    }
}
INSTANTIATE_TEST_SUITE_P(Answers, UpTiPageWithdraw, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Success" : "Failure"; });

// Without a configured experience need there is nothing to divide by, so the bar stays at 0, while
// the level text still shows 500.
TEST_F(UpTiPageTest, ALevelWithoutARowLeavesTheBarEmptyAndIsLogged) {
    StartPastGuide([] { info().lev = 500; });
    UpTiPage* up = Open();
    EXPECT_FLOAT_EQ(up->jinPre->fillAmount(), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "没有等级500的经验配置"));
    EXPECT_EQ(up->levTF->text, "500");
}

}  // namespace
