#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class NewHBPageTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        NoBoardPickups();
        StartGame([] { GameData::Instance().playerInfo.guiBList = {true, true, true}; });
        popup = UIManager::GetBase<NewHBPage>();
        ASSERT_NE(popup, nullptr);
        host_->ClearCalls();
        engine::Log::Clear();
    }
    // Shows the popup with counting callbacks.
    void Open(float num, float adNum, const std::string& sign, bool closed, bool dou) {
        popup->InitPage(
            num, adNum, sign, closed, dou, [this] { ++closes; }, [this] { ++opens; });
        Step();
    }
    void Press(const engine::Handle<engine::Button>& b) { Tap(b->gameObject()); }
    void Answer(const char* reply) {
        host_->Answer("AndroidHelper", reply);
        Step();
    }
    bool Shown() const { return popup->gameObject()->activeSelf(); }
    static bool On(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeInHierarchy(); }
    std::vector<std::string> Placements(const char* method) const {
        std::vector<std::string> out;
        for (const auto& a : TextArgs(method)) out.push_back(a.empty() ? "" : a[0]);
        return out;
    }
    static float Tier1() { return play().redItemDatas.at(1).nowProgerss; }

    NewHBPage* popup = nullptr;
    int closes = 0, opens = 0;
};

TEST_F(NewHBPageTest, TheFirstWinEnvelopeUsesTheFirstCoefficientOpensAfterItsVideoAndPaysOnCollect) {
    play().FightLevel = 2;  // a won level 1
    Open(10, 0, "win", true, false);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->isDeng);
    EXPECT_FLOAT_EQ(popup->xishu, 2) << "HongBaoConfig firstXi";
    EXPECT_TRUE(SavedPlay().getFirstRed);
    EXPECT_TRUE(popup->dengDi->activeSelf());
    EXPECT_FALSE(popup->norDi->activeSelf());
    EXPECT_TRUE(popup->douImg->gameObject()->activeSelf());
    EXPECT_EQ(popup->typeImg->sprite, "UI/red/One/wgvixaqn_t");
    EXPECT_EQ(popup->hongImg2->sprite, "UI/red/One/Pass");
    EXPECT_EQ(popup->topImg->sprite, "UI/fjdq_ettj");
    EXPECT_FLOAT_EQ(popup->backdrop->color.a, 0.83f);
    EXPECT_EQ(popup->hbTF->text, "6000红包券");
    EXPECT_EQ(popup->adhbTF->text, "领取18000红包券");
    EXPECT_TRUE(Sent("level_hb_show 1"));
    EXPECT_EQ(Placements("showBanner").size(), 1u);
    // The decline shows after 2.5 s, the close button after 3 s.
    EXPECT_FALSE(On(popup->zhiHbBt));
    EXPECT_FALSE(On(popup->closeBt));
    StepSeconds(2.55);
    EXPECT_TRUE(On(popup->zhiHbBt));
    EXPECT_FALSE(On(popup->closeBt));
    StepSeconds(0.5);
    EXPECT_TRUE(On(popup->closeBt));

    Press(popup->adHbBt);
    EXPECT_EQ(Placements("showRwAd"), (std::vector<std::string>{"level_up_video"}));
    EXPECT_TRUE(Sent("level_hb 1"));
    EXPECT_TRUE(Sent("level_hb_click 1"));
    EXPECT_FLOAT_EQ(popup->monNum, 20);
    EXPECT_GE(popup->benHbi, 1.6f) << "band 1 (0.80 to 1.20) times 2";
    EXPECT_LE(popup->benHbi, 2.4f);
    EXPECT_TRUE(popup->one->activeSelf()) << "nothing opens before the video";
    EXPECT_EQ(opens, 0);

    const int hbNum = info().getHbNum;
    Answer("AdCompleteCallbackAdd");
    EXPECT_FALSE(popup->one->activeSelf());
    EXPECT_TRUE(popup->two->activeSelf());
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(Sent("level_hb_get 1"));
    EXPECT_EQ(info().getHbNum, hbNum + 1);
    char cash[32];
    std::snprintf(cash, sizeof cash, "¥%.2f元", popup->benHbi);
    EXPECT_EQ(popup->biTF->text, cash);
    EXPECT_EQ(popup->hbProTF->text, "20.00%");
    EXPECT_EQ(popup->addHbTF->text, "+20.00%");
    EXPECT_FLOAT_EQ(popup->proImg->fillAmount(), 0.2f);
    EXPECT_TRUE(On(popup->zhiBt1));
    EXPECT_FALSE(On(popup->adBt));

    const float paid = popup->benHbi;
    const size_t banners = host_->CountCalls("hideBanner");
    Press(popup->zhiBt1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(host_->CountCalls("hideBanner"), banners + 1);
    EXPECT_TRUE(Placements("showIntAd").empty()) << "a single collect asks for no interstitial";
    StepSeconds(0.35);
    EXPECT_FALSE(Shown());
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(play().hbCoin, paid);
    EXPECT_FLOAT_EQ(Tier1(), 20);
    EXPECT_FLOAT_EQ(SavedPlay().hbCoin, paid);

    // The next cash envelope uses the ad coefficient (one video today: 1).
    Open(10, 0, "win", true, false);
    EXPECT_FALSE(popup->isDeng);
    EXPECT_FLOAT_EQ(popup->xishu, 1);
    EXPECT_TRUE(popup->norDi->activeSelf());
    EXPECT_EQ(popup->typeImg->sprite, "UI/red/One/Pass");
}

TEST_F(NewHBPageTest, AmountRulesOfTheSigns) {
    play().getFirstRed = true;
    play().xiAdTime = 10;  // ad coefficient 0.8

    // "new" pays 66.66 percent and yuan whatever it was given; it has no close button and opens for free.
    Open(3, 0, "new", true, false);
    EXPECT_FALSE(popup->adImg->gameObject()->activeSelf());
    EXPECT_FALSE(popup->hbTF->gameObject()->activeSelf());
    Press(popup->adHbBt);
    EXPECT_TRUE(Placements("showRwAd").empty());
    EXPECT_FLOAT_EQ(popup->monNum, 66.66f);
    EXPECT_FLOAT_EQ(popup->benHbi, 66.66f);
    StepSeconds(3.1);
    EXPECT_FALSE(On(popup->closeBt));
    popup->OnClickCancel();
    StepSeconds(0.4);

    // A cash draw above 0 pays at least a cent; a draw of 0 stays 0 (balance past the last band). The draw
    // sees the balance less the limited event's cash still to come.
    struct Cash {
        float balance;
        float paid;
    } cases[] = {{99, 0.01f}, {250, 0}};
    play().xiAdTime = 40;  // coefficient 0.5: a draw of 0.01 gives 0.005
    for (const Cash& c : cases) {
        play().hbCoin = c.balance + LimitCtro::Instance().GetNoGetNum();
        Open(10, 0, "lose", true, false);
        Press(popup->adHbBt);
        EXPECT_FLOAT_EQ(popup->benHbi, c.paid) << c.balance;
        EXPECT_FLOAT_EQ(popup->monNum, 5);
        popup->OnClickCancel();
        StepSeconds(0.4);
    }

    // "day" shows and pays the video reward.
    play().hbCoin = 0;
    Open(4, 7, "day", false, false);
    EXPECT_EQ(popup->biNum->text, "7");
    EXPECT_FLOAT_EQ(popup->benHbi, 0) << "the plain layout pays no cash";
    Press(popup->zhiBt1);
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Tier1(), 7);

    // "xian" offers its double: 300 shown, 600 paid after the video in one fly-in, uncapped into tier 2.
    Open(300, 600, "xian", false, true);
    EXPECT_EQ(popup->biNum->text, "+300.00%");
    EXPECT_EQ(popup->adTF->text, "领取600红包币");
    EXPECT_TRUE(On(popup->adBt));
    EXPECT_FALSE(On(popup->zhiBt));
    StepSeconds(3.05);
    EXPECT_TRUE(On(popup->zhiBt)) << "the plain collect comes 3 s later";
    const float bonus = GameManager::Instance().rewBai;  // the prize fills tier 1
    EXPECT_GE(bonus, 5);
    Press(popup->adBt);
    EXPECT_EQ(Placements("showRwAd").back(), "xshb_video");
    Answer("AdCompleteCallback");
    EXPECT_TRUE(Sent("extra_main_hb"));
    StepSeconds(1.6);
    EXPECT_EQ(Tier1(), 100);
    EXPECT_FLOAT_EQ(play().redItemDatas.at(2).nowProgerss, 507 + bonus);
    EXPECT_EQ(GameManager::Instance().rewBai, 0);
}

// A showing asked for while another is open waits until that one has closed (its close callback run once,
// its prize still collectable) and scaled out; then it starts with nothing left of the one before.
TEST_F(NewHBPageTest, AShowingAskedForWhileAnotherIsOpenWaitsForItsClose) {
    Open(10, 0, "win", true, false);
    StepSeconds(1);
    int newCloses = 0;
    popup->InitPage(5, 0, "new", true, false, [&] { ++newCloses; }, {});
    Step();
    EXPECT_EQ(popup->toSign, "win") << "the open showing stays";
    EXPECT_EQ(popup->waitingShowings(), 1u);
    EXPECT_TRUE(engine::Log::Contains("红包弹窗排队: new"));
    StepSeconds(2.1);
    ASSERT_TRUE(On(popup->closeBt));
    Press(popup->closeBt);  // level 1: no interstitial is due
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->toSign, "win") << "scaling out";

    StepSeconds(NewHBPage::kScaleTime + 0.05);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup->toSign, "new");
    EXPECT_EQ(popup->waitingShowings(), 0u);
    EXPECT_EQ(GameManager::Instance().winShowTime, 1) << "one showing open";
    StepSeconds(3.5);
    EXPECT_FALSE(On(popup->closeBt)) << "the earlier showing's close button must not appear on \"new\"";
    EXPECT_FALSE(On(popup->zhiHbBt));
    Press(popup->adHbBt);
    Press(popup->zhiBt1);
    EXPECT_EQ(newCloses, 1);
    EXPECT_EQ(closes, 1);
    StepSeconds(1.6);
    EXPECT_NEAR(Tier1(), NewHBPage::kNewPrize, 1e-3) << "the closed \"win\" paid nothing";

    // A showing asked for by a close callback waits for that showing's scale-out.
    Open(4, 0, "", false, false);
    popup->myCall = [&] { popup->InitPage(3, 0, "turn", false, false, [&] { ++newCloses; }, {}); };
    Press(popup->zhiBt1);
    EXPECT_EQ(popup->waitingShowings(), 1u);
    StepSeconds(NewHBPage::kScaleTime + 0.05);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->toSign, "turn");
    EXPECT_EQ(popup->monNum, 3);
    EXPECT_EQ(GameManager::Instance().winShowTime, 1);
}

TEST_F(NewHBPageTest, AShowingPaysOnceAndAVideoThatEndsAfterItPaysNothing) {
    Open(4, 0, "", false, false);
    Press(popup->zhiBt1);
    popup->ZhiBt1OnClick();  // a second press during the scale-out
    popup->OnClickCancel();
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Tier1(), 4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(GameManager::Instance().winShowTime, 0);

    // The video of a closed "lose" ends after the player closed it: nothing opens, nothing is paid.
    opens = 0;
    play().getFirstRed = true;
    Open(10, 0, "lose", true, false);
    EXPECT_TRUE(Sent("fail_hbp 1"));
    EXPECT_TRUE(Sent("fail_hbu 1"));
    Press(popup->adHbBt);
    EXPECT_TRUE(Sent("fail_hb_clickp 1"));
    EXPECT_EQ(Placements("showRwAd").back(), "level_fail_video");
    StepSeconds(3.1);
    Press(popup->closeBt);  // level 1: the "level_up" interstitial is not due
    EXPECT_EQ(closes, 2);
    Answer("AdCompleteCallback");
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(Sent("fail_hb_get 1"));
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Tier1(), 4);
}

// A caller that marks its claim when the envelope opens (a task rung, a board box) has the prize owed on
// disk from the same frame; the collect takes the entry over, and its credit removes it.
TEST_F(NewHBPageTest, AClaimMarkedAtTheOpenHasItsPrizeOwedUntilTheCollectsCreditLands) {
    Open(4.567f, 0, "ren", true, false);
    Press(popup->kaiBt);
    Answer("AdCompleteCallback");
    ASSERT_EQ(opens, 1);
    const std::vector<OwedCredit> prize{{4.57f, 0}};
    EXPECT_EQ(SavedPlay().owedCredits, prize);
    Press(popup->zhiBt1);
    EXPECT_EQ(SavedPlay().owedCredits, prize) << "taken over by the fly-in, not owed twice";
    StepSeconds(1.6);
    EXPECT_TRUE(SavedPlay().owedCredits.empty());
    EXPECT_FLOAT_EQ(SavedPlay().redItemDatas.at(1).nowProgerss, 4.57f);

    // Without an open callback the claim is marked at the close: nothing is owed before the collect.
    popup->InitPage(2, 0, "sign", false, false, {}, {});
    Step();
    EXPECT_TRUE(SavedPlay().owedCredits.empty());
}

TEST_F(NewHBPageTest, ClosingAResultEnvelopeWaitsForTheLevelUpInterstitialWhenTheWinPairAllows) {
    play().getFirstRed = true;
    play().FightLevel = 2;  // winStart 1, winLi 1: due
    Open(10, 0, "win", true, false);
    StepSeconds(3.1);
    Press(popup->closeBt);
    EXPECT_EQ(Placements("showIntAd"), (std::vector<std::string>{"level_up"}));
    EXPECT_TRUE(Shown()) << "shown while the interstitial is pending";
    EXPECT_EQ(closes, 0);
    Answer("AdCompleteCallback");
    EXPECT_EQ(closes, 1);
    StepSeconds(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Tier1(), 0);
    EXPECT_EQ(play().hbCoin, 0);

    // Without a network the interstitial succeeds at once and the popup goes.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Open(10, 0, "lose", true, false);
    StepSeconds(3.1);
    Press(popup->zhiHbBt);
    EXPECT_EQ(closes, 2);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NewHBPageTest, RetriesAndOpenedEnvelopes) {
    GameManager& gm = GameManager::Instance();
    play().getFirstRed = true;
    play().xiAdTime = 10;  // 0.8

    // A failed video leaves the envelope closed; a second press does not apply the coefficient again.
    Open(10, 0, "lose", true, false);
    Press(popup->adHbBt);
    Answer("AdErrorCallback");
    EXPECT_TRUE(popup->one->activeSelf());
    Press(popup->adHbBt);
    EXPECT_FLOAT_EQ(popup->monNum, 8);
    Answer("AdCompleteCallback");
    EXPECT_TRUE(popup->two->activeSelf());
    EXPECT_TRUE(Sent("fail_hb_get 1"));
    Press(popup->zhiBt1);
    StepSeconds(0.4);

    // Shown already opened counts in zhiOpen; at 2, an opened "air" collected beside its double at an
    // allowed level asks for "kw_int" and starts counting again.
    play().FightLevel = 2;
    gm.zhiOpen = 1;
    Open(3, 6, "air", false, true);
    EXPECT_EQ(gm.zhiOpen, 2);
    StepSeconds(3.05);
    Press(popup->zhiBt);
    EXPECT_EQ(Placements("showIntAd"), (std::vector<std::string>{"kw_int"}));
    EXPECT_TRUE(engine::Log::Contains("kw_int"));
    EXPECT_EQ(gm.zhiOpen, 0);
    StepSeconds(0.4);

    // A prize that fills the tier shows the bonus and previews it; closing keeps the bonus for later.
    play().redItemDatas.at(1).nowProgerss = 90;
    Open(20, 0, "", false, false);
    EXPECT_TRUE(popup->kuaTF->gameObject()->activeSelf());
    EXPECT_GE(gm.rewBai, 5);
    EXPECT_LT(gm.rewBai, 15);
    EXPECT_EQ(gm.rewBai, std::floor(gm.rewBai));
    popup->OnClickCancel();
    EXPECT_GE(gm.rewBai, 5) << "kept for the next overflow";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
