#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/screens/MainScreenFixture.h"
#include "xiake/screens/StarPre.h"
#include "xiake/screens/WinPage.h"

namespace {

// The level result page of the scene, opened the way the older level flow would (nothing in the game does).
class WinPageTest : public main_test::MainScreenFixture {
  protected:
    WinPage* Over(bool win, const std::function<void()>& before = {}) {
        StartPastGuide([before] {
            info().isGetFuWu = true;
            if (before) before();
        });
        host_->ClearCalls();
        fhBefore = info().fhPre;
        WinPage* w = UIManager::GetBase<WinPage>();
        w->ShowOver(win);
        return w;
    }
    static bool Shown(WinPage* w) { return w->gameObject()->activeSelf(); }
    float fhBefore = 0;
};

TEST_F(WinPageTest, ShowAloneLeavesThePageClosed) {
    StartPastGuide();
    UIManager::Show<WinPage>();
    EXPECT_FALSE(Shown(UIManager::GetBase<WinPage>()));
}

// exp 90 of level 1's 100, 20 per level: the win raises lev to 2 with 10 left; the bar runs full, drops to 0
// and rises to 10 / 100 (the old row's maxExp), and only then shows the new level.
TEST_F(WinPageTest, AWinGivesTheLevelsExperienceRaisesTheLevelAndSaves) {
    WinPage* w = Over(true, [] {
        info().exp = 90;
        info().Level = 3;
    });
    EXPECT_TRUE(w->winBox->activeSelf());
    EXPECT_FALSE(w->loseBox->activeSelf());
    EXPECT_TRUE(w->needRun);
    EXPECT_EQ(info().lev, 2);
    EXPECT_FLOAT_EQ(info().exp, 10);
    EXPECT_EQ(w->levTF->text, "1");
    EXPECT_EQ(w->expTF->text, "还差110点经验升级") << "level 2's 120 less 10";
    const PlayerInfo saved = SavedInfo();
    EXPECT_EQ(saved.Level, 4);
    EXPECT_FLOAT_EQ(saved.dayLevel, 1);
    EXPECT_FLOAT_EQ(saved.fhPre, fhBefore + 0.5f) << "the dividend progress of a level passed";
    EXPECT_TRUE(Sent("level_win 3"));
    EXPECT_EQ(w->star[0]->lig->gameObject()->transform().localScale().x, 0) << "hidden, then growing";
    EXPECT_EQ(TextArgs("showMessageAdWithDP").size(), 1u);

    StepSeconds(0.5);
    EXPECT_NEAR(w->jinImg->fillAmount(), 0, 0.05) << "full, then back to 0";
    StepSeconds(0.55);
    EXPECT_NEAR(w->jinImg->fillAmount(), 0.1f, 1e-4);
    EXPECT_EQ(w->levTF->text, "2");
    EXPECT_NEAR(w->star[0]->lig->gameObject()->transform().localScale().x, 1, 0.01)
        << "grown to 1.1, settling";
}

TEST_F(WinPageTest, ALossShowsTheBarAsItIsAndSavesNothing) {
    WinPage* w = Over(false, [] {
        info().exp = 50;
        info().Level = 6;
    });
    EXPECT_TRUE(w->loseBox->activeSelf());
    EXPECT_FLOAT_EQ(w->jinImg->fillAmount(), 0.5f);
    EXPECT_EQ(w->expTF->text, "还差50点经验升级");
    EXPECT_EQ(w->star[0]->lig->gameObject()->transform().localScale().x, 0);
    EXPECT_EQ(SavedInfo().Level, 6);
    EXPECT_TRUE(Sent("level_failp 6") && Sent("level_failu 6"));
}

// Next and replay apply the win and fail pacing pairs to the player record's Level (2 after a won level 1);
// a doubled win envelope (isOpenRed) skips the next step's interstitial.
TEST_F(WinPageTest, NextAndReplayAskForTheirPacedInterstitialsAndCloseWhenTheyEnd) {
    WinPage* w = Over(true);
    Tap(w->nextBt->gameObject());
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"level_up"}}));
    EXPECT_TRUE(Shown(w));
    CompleteVideo();
    EXPECT_FALSE(Shown(w));
    EXPECT_EQ(TextArgs("showBanner").size(), 1u);

    GameManager::Instance().isOpenRed = true;
    w->ShowOver(true);
    Tap(w->nextBt->gameObject());
    EXPECT_FALSE(Shown(w));
    EXPECT_EQ(host_->CountCalls("showIntAd"), 1u);

    w->ShowOver(false);
    Tap(w->chongwan->gameObject());
    EXPECT_EQ(TextArgs("showIntAd").back(), std::vector<std::string>{"level_fail"});
    CompleteVideo();
    EXPECT_FALSE(Shown(w));
    EXPECT_TRUE(GameManager::Instance().isRet);
    EXPECT_TRUE(Sent("fail_to_restart 3"));

    w->ShowOver(false);
    Tap(w->fuhuo->gameObject());
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"fh_video"});
    CompleteVideo();
    EXPECT_FALSE(Shown(w));
    EXPECT_TRUE(Sent("fail_to_revive 3"));
}

TEST_F(WinPageTest, ALevelWithoutARowIsLoggedAndTheWinStillCounts) {
    WinPage* w = Over(true, [] { info().lev = 500; });
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "没有等级500的经验配置"));
    EXPECT_EQ(info().lev, 500);
    EXPECT_EQ(SavedInfo().Level, 2);
    EXPECT_EQ(w->expTF->text, "");
}

// Coins fly from the pool to the target; the first to land leaves the sparkle; 0.5 s later event 113, 1 s
// later the page closes with event 115.
TEST_F(WinPageTest, TheCoinShowerLandsItsCoinsSparklesOnceAndClosesThePage) {
    WinPage* w = Over(true);
    std::vector<int> events;
    EventSystem::Register(Const::MoneyChange,
                          EventHandler(page, "money", [&](const std::any&) { events.push_back(113); }));
    EventSystem::Register(Const::NextPoint,
                          EventHandler(page, "next", [&](const std::any&) { events.push_back(115); }));
    engine::GameObject* layer = w->winBox.Get();
    w->ShowGold(6, layer, {0, 0}, {0, 300});
    size_t coins = 0;
    for (size_t i = 0; i < layer->childCount(); ++i) coins += layer->child(i)->name() == WinPage::kCoin;
    EXPECT_EQ(coins, 6u);
    StepSeconds(0.55);
    EXPECT_EQ(events, std::vector<int>{113});
    size_t sparkles = 0, active = 0;
    for (size_t i = 0; i < layer->childCount(); ++i) {
        sparkles += layer->child(i)->name() == WinPage::kSparkle;
        active += layer->child(i)->name() == WinPage::kCoin && layer->child(i)->activeSelf();
    }
    EXPECT_EQ(sparkles, 1u);
    EXPECT_EQ(active, 0u) << "every coin went back to the pool";
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(w));
    EXPECT_EQ(events, (std::vector<int>{113, 115}));
}

}  // namespace
