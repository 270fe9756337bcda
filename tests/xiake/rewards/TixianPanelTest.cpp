#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/TixianData.h"
#include "xiake/framework/ui/GuideView.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/rewards/TixianItem.h"
#include "xiake/rewards/TixianPanel.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The coin cash-out list of the scene (the main screen's coin button), with the shipped rows of type 2:
// Id 3 (0.3 yuan, no stage), 4 (0.4, sign 2 days), 5 (2, sign 7 days then 30 levels), 6 (20, sign 14 days).
class TixianPanelTest : public main_test::MainScreenFixture {
  protected:
    TixianPanel* Open() {
        Tap(page->gameObject()->FindChild("mainGame/topBox/coinTiBt"));
        TixianPanel* list = UIManager::GetBase<TixianPanel>();
        EXPECT_TRUE(list->gameObject()->activeSelf());
        return list;
    }
    // The row of cash-out row `id`.
    static TixianItem* Row(TixianPanel* list, int id) {
        engine::GameObject* go = list->cont->FindChild("tixianItem" + std::to_string(id));
        return go ? go->GetComponent<TixianItem>() : nullptr;
    }
    static TixianData& Data(int id) {
        for (TixianData& d : info().txDic)
            if (d.id == id) return d;
        ADD_FAILURE() << "no record " << id;
        static TixianData none;
        return none;
    }
    void Press(const engine::Handle<engine::Button>& b) {
        Tap(b->gameObject());
        StepSeconds(1.7);  // the toast runs out
    }
    void Account(const char* answer) {
        host_->Answer("WeChat_AndroidHelps", answer, "1");
        Step();
    }
    // Answers what start-up left waiting (the anonymous entry), so the next answers are the page's.
    void SettleAccount() {
        while (!WeChat_AndroidHelps::Queue(WeChat_AndroidHelps::Pair::Shared).empty())
            Account("OnCompleteCallback");
    }
    void Reshow(TixianPanel* list) {
        list->Back();
        Open();
    }
    // A player past the first visit's guide, with `coins`.
    void Start(float coins) {
        StartPastGuide([coins] {
            info().isGetFuWu = true;  // no restore request waits before the withdrawals
            info().getGui = true;
            info().Hb = coins;
        });
    }
    static bool Shown(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    static bool MetMark(const engine::Handle<engine::RectTransform>& m) {
        return m->gameObject()->child(0)->activeSelf() && !m->gameObject()->child(1)->activeSelf();
    }
};

TEST_F(TixianPanelTest, RowsShowTheirStageTheCoinsNeededAndCountACoinRatioAbove0999AsMet) {
    struct Case {
        float coins;
        bool rowFiveCoins;
    } const cases[] = {{19990, true}, {19970, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Start(c.coins);
        TixianPanel* list = Open();
        EXPECT_EQ(list->balanceText->text, NumberText::General(c.coins));
        EXPECT_EQ(list->monTF->text, "≈1.99元") << "whole hundreds of coins, then yuan";
        ASSERT_EQ(info().txDic.size(), 4u) << "a record per row";

        TixianItem* three = Row(list, 3);
        EXPECT_EQ(three->tipTF->text, "无门槛，红包币满即可提现");
        EXPECT_FALSE(three->next->activeSelf());
        EXPECT_FLOAT_EQ(three->item->anchoredPosition.y, TixianItem::kPlainHeight);
        EXPECT_EQ(three->needTF->text, "3000");
        EXPECT_TRUE(Shown(three->tiBt)) << "no stage and the coins there";

        TixianItem* four = Row(list, 4);
        EXPECT_EQ(four->tipTF->text, "连续签到0/2");
        EXPECT_TRUE(Shown(four->signBt));
        EXPECT_TRUE(four->signBt->interactable()) << "never signed";
        EXPECT_FLOAT_EQ(four->item->anchoredPosition.y, TixianItem::kStageHeight);

        TixianItem* five = Row(list, 5);
        EXPECT_EQ(five->isMan, c.rowFiveCoins);
        EXPECT_EQ(five->proTF->text, c.rowFiveCoins ? "100%" : "99%");
        EXPECT_EQ(MetMark(five->root), c.rowFiveCoins);

        TixianItem* six = Row(list, 6);
        EXPECT_EQ(six->tipTF->text, "连续签到14天即可提现20元") << "a 20-yuan row without its coins";
        EXPECT_FALSE(Shown(six->signBt));
        TearDown();
        SetUp();
    }
}

// One sign a day through a rewarded video; a new day lets the row sign again; two whole days without one
// break the streak.
TEST_F(TixianPanelTest, TheSignStreakGrowsOnceADayAndBreaksAfterTwoWholeDays) {
    Start(0);
    TixianPanel* list = Open();
    Press(Row(list, 4)->signBt);
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"withdraw_video"});
    CompleteVideo();
    EXPECT_EQ(Data(4).sign, 1);
    EXPECT_EQ(SavedInfo().txDic.at(1).sign, 1) << "saved at once";
    EXPECT_TRUE(Sent("two_03_video 1"));
    EXPECT_EQ(Row(list, 4)->tipTF->text, "连续签到1/2");
    EXPECT_FALSE(Row(list, 4)->signBt->interactable()) << "signed today";

    SetClock(2024, 5, 4, 11, 0, 0);  // one whole day later
    Reshow(list);
    EXPECT_TRUE(Row(list, 4)->signBt->interactable()) << "a new day allows a sign again";
    EXPECT_EQ(Data(4).sign, 1) << "one whole day keeps the streak";

    SetClock(2024, 5, 6, 11, 0, 0);  // three whole days after the sign
    Reshow(list);
    EXPECT_EQ(Data(4).sign, 0);
    EXPECT_EQ(Row(list, 4)->tipTF->text, "连续签到0/2");
}

TEST_F(TixianPanelTest, ARowWhoseStagesAreAllMetRestsOnItsLastStage) {
    StartPastGuide([] {
        info().getGui = true;
        info().Level = 30;
        info().txDic = {TixianData(3), TixianData(4), TixianData(5), TixianData(6)};
        info().txDic[2].sign = 7;
        info().txDic[2].signTime = TimeExtension::MakeDateTime(2024, 5, 3, 8);
    });
    TixianPanel* list = Open();
    TixianItem* five = Row(list, 5);
    EXPECT_EQ(Data(5).curPro, 1);
    EXPECT_TRUE(five->isLast);
    EXPECT_TRUE(five->isFu);
    EXPECT_EQ(five->tipTF->text, "累计通关30/30");
    EXPECT_EQ(five->proTF1->text, "100%");
    EXPECT_FALSE(Shown(five->tiBt)) << "the coins are missing";
    five->tiBtClick();
    EXPECT_EQ(MyMainPage::Toasts().back(), "条件尚未达成");
}

// Row 3 withdraws 3000 coins; the answer marks the row attempted whatever it is, takes the coins only on a
// first success, is saved at once, and the first attempt ever points the guide at the back button.
TEST_F(TixianPanelTest, AWithdrawalMarksTheRowAttemptedAndASuccessTakesItsCoinsOnce) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "success" : "failure");
        Start(5000);
        WeChatContral::Instance().mWexinIsLogin.Set(true);
        SettleAccount();
        TixianPanel* list = Open();
        Press(Row(list, 3)->tiBt);
        Press(Row(list, 3)->tiBt);
        EXPECT_EQ(TextArgs("hbCoin"), (std::vector<std::vector<std::string>>{{"3000", "10000"}}));
        EXPECT_TRUE(TextArgs("wxTixian").empty()) << "the withdrawal waits for the coin report's answer";
        EXPECT_TRUE(Sent("zero_three 1"));
        info().getGui = false;  // the first attempt ever
        Account("OnCompleteCallback");
        EXPECT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"3000"}})) << "one at a time";
        Account(ok ? "OnCompleteCallback" : "OnFaildCallback");
        EXPECT_TRUE(Sent("no_03"));
        EXPECT_FLOAT_EQ(info().Hb, ok ? 2000 : 5000);
        EXPECT_EQ(info().getThree, ok);
        const PlayerInfo saved = SavedInfo();
        EXPECT_FLOAT_EQ(saved.Hb, info().Hb) << "saved at once";
        EXPECT_TRUE(saved.txDic.at(0).isGet);
        EXPECT_TRUE(saved.getGui);
        EXPECT_TRUE(list->isGui) << "the guide points at the back button";
        EXPECT_EQ(MyMainPage::Toasts().back(), ok ? "提现成功" : "提现失败");
        TixianItem* three = Row(list, 3);
        EXPECT_FALSE(Shown(three->tiBt));
        EXPECT_FALSE(three->txHui->activeSelf());
        EXPECT_EQ(three->proTF->text, "100%");
        list->Back();
        EXPECT_FALSE(UIManager::GetBase<UIGuidePanel>()->guideView->gameObject()->activeSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(TixianPanelTest, ARowAddedAfterTheListWasFilledGetsARecordOfItsOwn) {
    StartPastGuide([] {
        info().getGui = true;
        info().txDic = {TixianData(3), TixianData(4)};
        info().txDic[1].sign = 1;
        info().txDic[1].signTime = TimeExtension::MakeDateTime(2024, 5, 2, 20);
    });
    TixianPanel* list = Open();
    ASSERT_EQ(info().txDic.size(), 4u);
    EXPECT_EQ(Data(4).sign, 1) << "kept";
    EXPECT_EQ(Row(list, 6)->tipTF->text, "连续签到14天即可提现20元");
    EXPECT_EQ(Row(list, 5)->tipTF->text, "连续签到0/7");
}

// A first visit's spotlight covers the header and the first row, so the page can be left while nothing can
// be withdrawn; leaving closes the guide.
TEST_F(TixianPanelTest, TheFirstVisitGuideLetsThePageBeLeftAndClosesWithIt) {
    StartPastGuide();
    TixianPanel* list = Open();
    UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
    ASSERT_TRUE(guide->guideView->gameObject()->activeSelf());
    EXPECT_EQ(guide->tipTF->text, "点击提现，红包很快就到账啦!");
    EXPECT_FALSE(list->cont->parent()->GetComponent<engine::ScrollRect>()->vertical);
    Tap(list->backBtn->gameObject());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_FALSE(guide->guideView->gameObject()->activeSelf());
    Tap(page->upBt->gameObject());
    EXPECT_TRUE(UIManager::GetBase<UpTiPage>()->gameObject()->activeSelf())
        << "the main screen takes touches";
}

// The first visit's finger points at the first row's withdraw button before any row can pay: the greyed
// button answers that the conditions are not met, and the guide then lets go so the other rows can sign.
TEST_F(TixianPanelTest, TheGuidedWithdrawAnswersAndThenFreesTheRows) {
    StartPastGuide();
    TixianPanel* list = Open();
    UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
    ASSERT_TRUE(guide->guideView->gameObject()->activeSelf());
    TixianItem* three = Row(list, 3);
    ASSERT_FALSE(Shown(three->tiBt)) << "no coins yet";
    const engine::Vector3 finger = guide->finger->gameObject()->transform().position();
    const engine::Vector3 grey = three->txHui->transform().position();
    EXPECT_NEAR(finger.x, grey.x, 25) << "the finger is on the first row's withdraw button";
    EXPECT_NEAR(finger.y, grey.y, 25);
    // The white tip stands on the dark mask below the spotlight, not on the gold balance card.
    auto* tip = guide->tipTF->gameObject()->GetComponent<engine::RectTransform>();
    const float tipY = tip->gameObject()->transform().position().y;
    const float holeBottom = list->g1->gameObject()->transform().position().y - list->g1->height() / 2;
    EXPECT_LT(tipY + tip->height() / 2, holeBottom);

    Tap(three->txHui.Get());
    EXPECT_EQ(MyMainPage::Toasts().back(), "条件尚未达成");
    EXPECT_FALSE(guide->guideView->gameObject()->activeSelf());
    EXPECT_FALSE(guide->finger->gameObject()->activeSelf());
    EXPECT_TRUE(list->cont->parent()->GetComponent<engine::ScrollRect>()->vertical);
    EXPECT_FALSE(info().getGui) << "no withdrawal was attempted";
    Press(Row(list, 4)->signBt);
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"withdraw_video"})
        << "row 4 takes touches";
}

}  // namespace
