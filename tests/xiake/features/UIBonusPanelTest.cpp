#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xiake/bridge/WeChatContral.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/features/BonusItem.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/features/RewardPageFixture.h"
#include "xiake/features/UIBonusPanel.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"

namespace {

using feature_test::RewardPageFixture;

// Steps without chance: every band's step is one fixed number (min = max).
class UIBonusPanelTest : public RewardPageFixture {
  protected:
    void SetUp() override {
        RewardPageFixture::SetUp();
        OverrideSheet("配置表_ShareOutDividends_Sheet",
                      "id,QuotaId,levels,progressAlue,min_a,max_a\n"
                      "1,601,1,0,5,5\n2,601,2,50,2,2\n3,601,3,90,1,1\n"
                      "4,602,1,0,30,30\n"
                      "5,603,1,0,60,60\n");
    }
    static BonusItemData& Quota(int id) { return play().bonusItemDatas.at(id); }
    static BonusItem* Row(int id) {
        for (const auto& h : Page<UIBonusPanel>()->bList)
            if (BonusItem* r = h.Get(); r && r->id == id) return r;
        return nullptr;
    }
    void Watch() {
        Tap(Page<UIBonusPanel>()->watchBtn->gameObject());
        CompleteVideo();
    }
    // The account bridge's answer to the oldest request still waiting.
    void Withdrawing() {
        WeChat_AndroidHelps::AutoInit();  // the load-time hook the scene alone does not run
        AnswerAccount(true);              // the start page's anonymous entry, the oldest request
        WeChatContral::Instance().mWexinIsLogin.Set(true);
    }
    void AnswerAccount(bool ok) {
        host_->Answer("WeChat_AndroidHelps", ok ? "OnCompleteCallback" : "OnFaildCallback", "1");
        Step();
    }
};

TEST_F(UIBonusPanelTest, AStepIsDrawnInTheLastBandAtOrBelowTheProgressAndStopsAtExactly100) {
    StartPastGuide();
    host_->ClearCalls();
    BonusItemData* d = nullptr;
    BonusItemData::GetData(601, d, false);
    const struct {
        float from, to;
    } cases[] = {{0, 5}, {49.9f, 54.9f}, {50, 52}, {89.99f, 91.99f}, {95, 96}, {99.5f, 100}};
    for (const auto& c : cases) {
        d->progress = c.from;
        d->Addprogress();
        EXPECT_FLOAT_EQ(d->progress, c.to) << "from " << c.from;
    }
    d->Addprogress();
    EXPECT_FLOAT_EQ(d->progress, 100);
    EXPECT_EQ(Events(), std::vector<std::string>{"achieve_div_withdraw 0_1"}) << "once that day";

    // A quota without bands takes no step, and says so.
    BonusItemData bare;
    bare.id = 699;
    bare.Addprogress();
    EXPECT_FLOAT_EQ(bare.progress, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "分红额度 699 没有进度档位"));
}

TEST_F(UIBonusPanelTest, OneRowPerQuotaWithBandsAndEveryWatchedVideoStepsThemAllAndReportsIt) {
    StartPastGuide([] { info().isGetFuWu = true; });  // no withdrawal history holds the reports back
    UIBonusPanel* bonus = Open<UIBonusPanel>();
    ASSERT_EQ(bonus->bList.size(), 3u) << "quotas 601 to 603";
    EXPECT_FLOAT_EQ(bonus->hight, 11 + (132 + 10.49f) * 3);
    EXPECT_EQ(TextOf(Row(602)->numText), "5元");
    EXPECT_EQ(TextOf(Row(602)->winNumText), "5元奖励进度");
    EXPECT_EQ(TextOf(bonus->watchText), "今日剩余：(20/20)");
    EXPECT_EQ(TextOf(bonus->finalLevelText), "已达到1级");
    EXPECT_TRUE(Sent("divident_showu"));
    EXPECT_TRUE(Sent("divident_showp"));

    host_->ClearCalls();
    Watch();
    EXPECT_EQ(TextArgs("showRwAd"), (std::vector<std::vector<std::string>>{{"mrjl_video"}}));
    EXPECT_FLOAT_EQ(Quota(601).progress, 5);
    EXPECT_FLOAT_EQ(Quota(602).progress, 30);
    EXPECT_FLOAT_EQ(Quota(603).progress, 60);
    EXPECT_EQ(play().bonusTimes, 19);
    EXPECT_TRUE(Sent("divident_video_click 0"));
    EXPECT_TRUE(Sent("divident_video 1"));
    EXPECT_EQ(host_->CountCalls("hbCoin"), 1u) << "the progress goes to the reward server";
    Step();
    EXPECT_FLOAT_EQ(SavedPlay().bonusItemDatas.at(602).progress, 30);

    // The text counts up to the new value in 0.8 s, with three decimals between 0 and 100.
    StepSeconds(1.0);
    EXPECT_EQ(TextOf(Row(602)->progressText), "30.000%");
    EXPECT_NEAR(Row(602)->progress->fillAmount(), 0.3f, 1e-4);

    Watch();  // 603 reaches 100: its withdraw button shows, and the main screen's dividend button its dot
    StepSeconds(1.0);
    EXPECT_EQ(TextOf(Row(603)->progressText), "100%");
    EXPECT_TRUE(Shown(Row(603)->getBtn));
    EXPECT_FALSE(Shown(Row(603)->unGetBtn));
    EXPECT_TRUE(bonus->GetRed());
    EventSystem::Broadcast(Const::MainEvent);
    EXPECT_TRUE(page->linBt->gameObject()->FindChild("red")->activeSelf());
}

TEST_F(UIBonusPanelTest, AfterTheDaysLastVideoTheButtonIsOffUntilTheDayChangeGivesTwentyMore) {
    StartPastGuide();
    play().bonusTimes = 1;
    UIBonusPanel* bonus = Open<UIBonusPanel>();
    Watch();
    EXPECT_EQ(TextOf(bonus->watchText), "今日剩余：(0/20)");
    EXPECT_FALSE(bonus->watchBtn->interactable());
    EXPECT_TRUE(Sent("divident_video 20"));
    Tap(bonus->closeBtn->gameObject());

    play().inDate -= std::chrono::hours(25);
    UIManager::Show<MyMainPage>();  // the day change
    EXPECT_EQ(play().bonusTimes, 20);
    Open<UIBonusPanel>();
    EXPECT_TRUE(bonus->watchBtn->interactable());
}

TEST_F(UIBonusPanelTest, AFullRowWithdrawsOnceWithItsNextKeyAndStartsAgainAtZero) {
    StartPastGuide([] { info().isGetFuWu = true; });  // no restore request waits before the withdrawals
    Withdrawing();
    Quota(601).progress = 100;
    Open<UIBonusPanel>();
    host_->ClearCalls();
    Tap(Row(601)->getBtn->gameObject());
    Tap(Row(601)->getBtn->gameObject());  // before the answer: nothing more
    EXPECT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"fh601_1"}}));
    EXPECT_TRUE(Sent("div_withdraw 0_1"));

    AnswerAccount(false);
    EXPECT_EQ(LastToast(), "提现失败");
    EXPECT_FLOAT_EQ(Quota(601).progress, 100);
    ToastGone();

    Tap(Row(601)->getBtn->gameObject());
    AnswerAccount(true);
    EXPECT_TRUE(engine::Log::Contains("提现结果：True"));
    EXPECT_EQ(LastToast(), "提现成功");
    EXPECT_FLOAT_EQ(Quota(601).progress, 0);
    EXPECT_EQ(Quota(601).alreadyGetNum, 1);
    EXPECT_EQ(info().CommitTimes, 1);
    EXPECT_EQ(BonusItemData::GetKeyStrWithID(601), "fh601_2");
    EXPECT_TRUE(Shown(Row(601)->unGetBtn));
    Step();
    EXPECT_EQ(SavedPlay().bonusItemDatas.at(601).alreadyGetNum, 1);
    EXPECT_EQ(SavedInfo().CommitTimes, 1);
}

// A key the withdrawal history names was paid before (a reinstall): its success moves the quota on without
// counting a payment; and a success for a key the quota has moved past changes nothing.
TEST_F(UIBonusPanelTest, ASuccessForAKeyPaidBeforeOrMovedPastCountsNothing) {
    StartPastGuide([] { info().isGetFuWu = true; });
    Withdrawing();
    GameManager::Instance().tiXianArr = {"fh601_1"};
    Quota(601).progress = 100;
    Open<UIBonusPanel>();
    Tap(Row(601)->getBtn->gameObject());
    AnswerAccount(true);
    EXPECT_EQ(Quota(601).alreadyGetNum, 1);
    EXPECT_FLOAT_EQ(Quota(601).progress, 0);
    EXPECT_EQ(info().CommitTimes, 0);
    EXPECT_NE(LastToast(), "提现成功");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "fh601_1 服务器早已付过"));

    // The answer of an earlier request of the same key that arrives once the quota has moved on.
    Quota(601).progress = 100;
    Row(601)->UpdateUI();
    Tap(Row(601)->getBtn->gameObject());
    Quota(601).alreadyGetNum = 2;  // moved on meanwhile (a restore)
    AnswerAccount(true);
    EXPECT_EQ(Quota(601).alreadyGetNum, 2);
    EXPECT_FLOAT_EQ(Quota(601).progress, 100);
    EXPECT_EQ(info().CommitTimes, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "fh601_2 已经提现过"));
}

TEST_F(UIBonusPanelTest, AFailureOverTheDaysLimitSaysSoAndARowWithoutKeysLeftAsksNothing) {
    StartPastGuide([] { info().isGetFuWu = true; });
    Withdrawing();
    info().CommitTimes = 11;
    Quota(601).progress = 100;
    Quota(602).progress = 100;
    Quota(602).alreadyGetNum = 10;  // every one of its ten keys used
    Open<UIBonusPanel>();
    host_->ClearCalls();
    Tap(Row(601)->getBtn->gameObject());
    AnswerAccount(false);
    EXPECT_EQ(LastToast(), "今日提现次数已达上限，请明天再来");
    ToastGone();

    host_->ClearCalls();
    Tap(Row(602)->getBtn->gameObject());
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);
    EXPECT_EQ(LastToast(), "该额度提现次数已用完");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "分红额度 602 的提现次数已用完"));
}

TEST_F(UIBonusPanelTest, TheServersStoredProgressFindsItsQuotaByKey) {
    StartPastGuide();
    BonusItemData::ChangeDataWithKey("fh602_3", 40);
    EXPECT_EQ(Quota(602).alreadyGetNum, 2);
    EXPECT_FLOAT_EQ(Quota(602).progress, 40);
    BonusItemData::ChangeDataWithKey("nope", 40);
    EXPECT_TRUE(engine::Log::Contains("修改失败，没找到数据"));
}

}  // namespace
