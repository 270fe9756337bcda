/*
 * Drives the withdrawal page through taps, scripted host answers and stepped time, then checks
 * rows, toasts, saved records and the calls that reached the host. Start brings the game up logged
 * in with start-up's requests already answered, so the next answer a test gives belongs to the
 * page's own request. Tests put the tiers or the balance in the wanted state first, then call
 * Open, and compare what the page shows with that state. A withdrawal takes two answers, one for
 * the coin report and one for the withdrawal itself, and both can arrive by the same callback, so
 * their order decides what each one settles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/rewards/UIRedItem.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class UIRedPanelTest : public main_test::MainScreenFixture {
  protected:
    // The default guide has its three steps done, which keeps the first-visit gift and the list
    // lock out of the other tests. It is set in StartGame's callback because the records are
    // loaded by then and the main screen has not been shown yet.
    void Start(std::vector<bool> guide = {true, true, true}) {
        StartGame([guide] { GameData::Instance().playerInfo.guiBList = guide; });
        WeChatContral::Instance().mWexinIsLogin.Set(true);
        // Start-up's own requests (the anonymous entry, the history, then the stored progress) are answered.
        Answer("OnCompleteCallback", "1");
        Answer("OnCompleteCallback", R"({"data":[]})");
        Answer("OnCompleteCallPlayInfo", "{}");
        // Start-up's calls and log lines are dropped here so that call counts, exact call lists
        // and log searches see what the test itself caused.
        host_->ClearCalls();
        engine::Log::Clear();
    }
    static UIRedPanel* Red() { return UIManager::GetBase<UIRedPanel>(); }
    static RedItemData& Tier(int id) { return play().redItemDatas.at(id); }
    // Looks the row up by its tier id, not by its place in the list, and skips empty handles. It
    // gives null when no row has the id, and the tests dereference the result directly, so ask for
    // ids that have a row.
    static UIRedItem* RowOf(int id) {
        for (const auto& h : Red()->items)
            if (UIRedItem* r = h.Get(); r && r->id == id) return r;
        return nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    void Open() {
        UIManager::Show<UIRedPanel>();
        Step();
    }
    // The extra frame lets the effects of the answer, such as the next request or a changed row,
    // happen before the test looks at them.
    void Answer(const std::string& method, const std::string& text = "1") {
        host_->Answer("WeChat_AndroidHelps", method, text);
        Step();
    }
    static std::string LastToast() { return MyMainPage::Toasts().empty() ? "" : MyMainPage::Toasts().back(); }
};

TEST_F(UIRedPanelTest, RowsShowAmountTextProgressAndTheButtonThatFitsTheirState) {
    Start();
    // Progress is a percentage from 0 to 100: 37.5 prints as "37.50%" and fills 0.375 of the bar,
    // while the whole values 100 and 0 print without decimals.
    Tier(1).nowProgerss = 37.5f;
    Tier(2).nowProgerss = 100;
    Tier(3).nowProgerss = 100;  // unlocks at player level 3
    Open();
    ASSERT_EQ(Red()->items.size(), StaticData::Instance().GetInfoList<CashTypeConfig>().size());
    EXPECT_EQ(RowOf(1)->getMoneyText->text, "0.3元");
    EXPECT_EQ(RowOf(1)->stateText->text, "新人红包");
    EXPECT_EQ(RowOf(1)->progressText->text, "37.50%");
    EXPECT_FLOAT_EQ(RowOf(1)->progress->fillAmount(), 0.375f);
    EXPECT_TRUE(Shown(RowOf(1)->unGetBtn.Get()));
    EXPECT_FALSE(Shown(RowOf(1)->GetBtn.Get()));
    EXPECT_EQ(RowOf(2)->progressText->text, "100%");
    EXPECT_TRUE(Shown(RowOf(2)->GetBtn.Get()));
    EXPECT_EQ(RowOf(4)->progressText->text, "0%");
    // The lock outranks progress: tier 3 stands at 100 but still shows the unlock text and the
    // button that cannot withdraw.
    EXPECT_EQ(Tier(3).state, RedItemData::RedState::Lock);
    EXPECT_TRUE(RowOf(3)->lockBG->activeSelf());
    EXPECT_EQ(RowOf(3)->stateText->text, "达到3级解锁");
    EXPECT_FALSE(Shown(RowOf(3)->GetBtn.Get()));
    EXPECT_TRUE(Shown(RowOf(3)->unGetBtn.Get()));
    EXPECT_TRUE(Sent("withdraw_showu 1"));
    EXPECT_TRUE(Sent("withdraw_showp 1"));
    EXPECT_EQ(Red()->txtIcon->text, "0.00<size=30>元</size>");

    // A second showing while shown changes nothing.
    host_->ClearCalls();
    Red()->Show();
    EXPECT_TRUE(host_->calls().empty());
}

TEST_F(UIRedPanelTest, TheFirstVisitGivesAFullTierAndLocksTheListUntilTheFirstWithdrawal) {
    Start({true, false, false});
    Tier(1).nowProgerss = 30;
    GameManager::Instance().rewBai = 2;
    // As after the guided first merge: the guide points at the button that opens this page (step 2).
    UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
    guide->guiIndex = 2;
    // The index is followed from here: 2 on opening, 3 with the gift, 4 on the withdrawal press
    // and 5 when the page closes.
    const int step = guide->guiIndex;
    Open();
    EXPECT_FLOAT_EQ(Tier(1).nowProgerss, 30) << "the gift comes half a second later";
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Tier(1).nowProgerss, 100);
    EXPECT_FLOAT_EQ(Tier(2).nowProgerss, 32);
    EXPECT_TRUE(Shown(RowOf(1)->GetBtn.Get())) << "the row shows the gift at once";
    // The second flag is set and saved together with the gift, while the third waits for the first
    // withdrawal press.
    EXPECT_EQ(info().guiBList, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(SavedInfo().guiBList, info().guiBList);
    EXPECT_EQ(guide->guiIndex, step + 1);
    EXPECT_TRUE(Red()->list->vertical);
    // The list can still scroll right after the gift; it is stopped by a later step, which this
    // second wait reaches.
    StepSeconds(0.55);
    EXPECT_FALSE(Red()->list->vertical) << "stopped until the first withdrawal";

    // The first withdrawal press marks the guide; closing the page then advances it.
    Tap(RowOf(1)->GetBtn->gameObject());
    // The host has answered nothing yet, so the flag and the guide's step follow from the press
    // alone, not from a paid withdrawal.
    EXPECT_TRUE(info().guiBList[2]);
    EXPECT_TRUE(Red()->isGui);
    EXPECT_EQ(guide->guiIndex, step + 2);
    Red()->Hide();
    EXPECT_EQ(guide->guiIndex, step + 3);
}

TEST_F(UIRedPanelTest, AWithdrawalReportsFirstGoesOutOnceAndASuccessMarksTheTierWithdrawn) {
    Start();
    Tier(1).nowProgerss = 100;
    Open();
    // Showing the page sends analytics of its own, which would otherwise stand in front of
    // "hbCoin" in the exact list below.
    host_->ClearCalls();
    Tap(RowOf(1)->GetBtn->gameObject());
    Tap(RowOf(1)->GetBtn->gameObject());  // before the answer: nothing
    EXPECT_EQ(Methods(), std::vector<std::string>{"hbCoin"}) << "the withdrawal waits for the report";
    Answer("OnCompleteCallback");  // the report
    EXPECT_EQ(Tier(1).state, RedItemData::RedState::Unlock) << "the report's answer settles nothing";
    EXPECT_EQ(Methods(), (std::vector<std::string>{"hbCoin", "wxTixian"}));
    ASSERT_EQ(TextArgs("wxTixian").size(), 1u);
    EXPECT_EQ(TextArgs("wxTixian")[0], std::vector<std::string>{"1"});
    // This press falls between the withdrawal request and its answer; the tier is still Unlock
    // then, so its state alone would not stop a second request.
    Tap(RowOf(1)->GetBtn->gameObject());
    EXPECT_EQ(host_->CountCalls("wxTixian"), 1u);
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(Tier(1).state, RedItemData::RedState::AlreadyGet);
    EXPECT_TRUE(Tier(1).isAlreadyGet);
    EXPECT_EQ(info().CommitTimes, 1);
    // The saved records are read back as well, because a payment kept only in memory would be
    // offered again after a restart.
    EXPECT_EQ(SavedPlay().redItemDatas.at(1).state, RedItemData::RedState::AlreadyGet);
    EXPECT_EQ(SavedInfo().CommitTimes, 1);
    EXPECT_EQ(play().taskItemDatas[9].nowNum, 1) << "累计提现 counts";
    EXPECT_TRUE(Sent("withdraw 1_0_0.3_1"));
    EXPECT_TRUE(engine::Log::Contains("提现结果：True"));
    EXPECT_EQ(LastToast(), "提现成功");
    EXPECT_FALSE(Shown(RowOf(1)->GetBtn.Get()));
    EXPECT_FALSE(Shown(RowOf(1)->unGetBtn.Get()));
    int forSettings = 0;
    // The counter is registered after the success was handled and still sees one event, so the
    // event is raised with a delay, within the 0.25 s stepped next.
    EventSystem::Register(Const::RedReflashEventForSet,
                          EventHandler(page, "count", [&](const std::any&) { ++forSettings; }));
    StepSeconds(0.25);
    EXPECT_EQ(forSettings, 1);
    // The list now starts at tier 2.
    Red()->Hide();
    Open();
    EXPECT_EQ(Red()->num, 2);
}

// The server paid tier 1 before (its history says so): the success marks it withdrawn but counts nothing,
// says nothing of a payment and sends no withdrawal analytics.
TEST_F(UIRedPanelTest, ASuccessForATierThatTheServerPaidBeforeIsNoNewPayment) {
    Start();
    // Start answered the history request with an empty list, so the paid tier is entered by hand;
    // the entries are tier ids as text.
    GameManager::Instance().tiXianArr = {"1"};
    Tier(1).nowProgerss = 100;
    Open();
    Tap(RowOf(1)->GetBtn->gameObject());
    Answer("OnCompleteCallback");  // the report
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(Tier(1).state, RedItemData::RedState::AlreadyGet);
    EXPECT_EQ(SavedPlay().redItemDatas.at(1).state, RedItemData::RedState::AlreadyGet);
    EXPECT_EQ(info().CommitTimes, 0);
    // Entry 9 is read only when the list is long enough to have it; a shorter list also means that
    // nothing was counted.
    EXPECT_TRUE(play().taskItemDatas.size() <= 9 || play().taskItemDatas[9].nowNum == 0)
        << "累计提现 not counted";
    EXPECT_FALSE(Sent("withdraw 1_0_0.3_1"));
    EXPECT_NE(LastToast(), "提现成功");
    EXPECT_FALSE(Shown(RowOf(1)->GetBtn.Get()));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "第1档服务器早已付过"));
}

TEST_F(UIRedPanelTest, ARefusedWithdrawalLeavesTheTierAndSaysWhy) {
    Start();
    Tier(1).nowProgerss = 100;
    Open();
    // Both passes get the same 401. The values 0 and 11 lie on either side of the more-than-10
    // limit that picks the daily-limit toast over the plain failure.
    for (const int commits : {0, 11}) {
        info().CommitTimes = commits;
        StepSeconds(2);  // the previous toast is gone
        Tap(RowOf(1)->GetBtn->gameObject());
        Answer("OnCompleteCallback");
        Answer("OnFaildCallback", "401");
        EXPECT_EQ(Tier(1).state, RedItemData::RedState::Unlock);
        EXPECT_TRUE(Shown(RowOf(1)->GetBtn.Get()));
        EXPECT_EQ(LastToast(), commits > 10 ? "今日提现次数已达上限，请明天再来" : "提现失败");
    }
    EXPECT_EQ(host_->CountCalls("wxTixian"), 2u) << "a refused withdrawal may be asked again";
}

TEST_F(UIRedPanelTest, TheLargeAmountsOnlyExplainWhyTheyCannotBeWithdrawn) {
    Start();
    // The cases show the order of the checks. With tgl20, a balance of 50 fails first and hides
    // the condition, although level 20 is short of 100. At 120 the balance is enough and the
    // condition appears; with both 5 of 30 days and level 20 of 100 unmet, the days are named
    // first. Once balance and conditions are met, the previous amount is asked for.
    struct Case {
        float coin;
        int onlineDays, level;
        const char* toggle;
        const char* condition;  // "" when hidden
        const char* toast;
    } cases[] = {
        {50, 30, 20, "tgl20", "", "余额不足。"},
        {120, 30, 20, "tgl100", "", "余额不足。"},  // 150 is more than the balance
        {160, 30, 20, "tgl100", "", "请先提现上一额度。"},
        {120, 30, 20, "tgl20", "需要等级达到20/100级", "请先完成提现任务。"},
        {120, 5, 20, "tgl20", "需要连续登陆5/30天", "请先完成提现任务。"},
        {300, 30, 120, "tgl50", "", "请先提现上一额度。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toggle) + " " + c.toast);
        play().hbCoin = c.coin;
        play().onlineDays = c.onlineDays;
        play().Level = c.level;
        Open();
        Tap(Red()->gameObject()->FindDescendant(c.toggle));
        const bool shown = Red()->txtCondition->gameObject()->activeSelf();
        EXPECT_EQ(shown, std::string(c.condition) != "");
        if (shown) {
            EXPECT_EQ(Red()->txtCondition->text, c.condition);
        }
        StepSeconds(2);
        Tap(Red()->btnWD->gameObject());
        EXPECT_EQ(LastToast(), c.toast);
        // Closing lets the next case's Open count as a new showing, which picks up the changed
        // balance, days and level.
        Red()->Hide();
    }
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);
}

TEST_F(UIRedPanelTest, WithEveryTierWithdrawnTheRedDotIsOffAndTheListStaysWhereItWas) {
    Start();
    Tier(1).nowProgerss = 100;
    EXPECT_TRUE(UIRedPanel::GetRed());
    // Rounded to two decimals this would read 100.00, yet the red dot needs the full 100.
    Tier(1).nowProgerss = 99.998f;
    EXPECT_FALSE(UIRedPanel::GetRed());
    for (auto& [id, t] : play().redItemDatas) {
        t.nowProgerss = 100;
        // These tiers keep a progress of 100, so the dot goes out because of their state.
        t.ChangeState(RedItemData::RedState::AlreadyGet);
    }
    EXPECT_FALSE(UIRedPanel::GetRed());
    // An arbitrary mark: with no tier left to start at, opening the page must leave it alone.
    Red()->num = 5;
    Open();
    EXPECT_EQ(Red()->num, 5);
}

}  // namespace
