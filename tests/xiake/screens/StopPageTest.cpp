#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/screens/MainScreenFixture.h"
#include "xiake/screens/StopPage.h"

namespace {

// The pause page of the scene (its stop button is never shown, so the tests open the page as the button
// would).
class StopPageTest : public main_test::MainScreenFixture {
  protected:
    StopPage* Open() {
        UIManager::Show<StopPage>();
        StopPage* stop = UIManager::GetBase<StopPage>();
        EXPECT_TRUE(stop->gameObject()->activeSelf());
        return stop;
    }
    static bool Shown(StopPage* s) { return s->gameObject()->activeSelf(); }
};

TEST_F(StopPageTest, ContinueAndCloseOnlyCloseThePage) {
    StartPastGuide([] { info().Level = 7; });
    for (const char* button : {"keepBt", "closeBt"}) {
        SCOPED_TRACE(button);
        StopPage* stop = Open();
        EXPECT_EQ(stop->lev->text, "7");
        Tap(stop->gameObject()->FindChild(std::string("bg/") + button));
        EXPECT_FALSE(Shown(stop));
    }
    EXPECT_FALSE(GameManager::Instance().isRet);
    EXPECT_EQ(host_->CountCalls("showIntAd"), 0u);
}

// Restart applies the fail pacing pair (1 and 1 by default) to the player record's Level: level 1 is not
// due and closes at once; level 2 asks for "level_fail" and closes only when the host answers.
TEST_F(StopPageTest, RestartWaitsForTheFailInterstitialOnlyWhenItIsDue) {
    StartPastGuide();
    StopPage* stop = Open();
    Tap(stop->retuBt->gameObject());
    EXPECT_FALSE(Shown(stop));
    EXPECT_TRUE(GameManager::Instance().isRet);
    EXPECT_EQ(host_->CountCalls("showIntAd"), 0u);

    GameManager::Instance().isRet = false;
    info().Level = 2;
    Open();
    Tap(stop->retuBt->gameObject());
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"level_fail"}}));
    EXPECT_TRUE(Shown(stop)) << "until the host answers";
    EXPECT_FALSE(GameManager::Instance().isRet);
    CompleteVideo();
    EXPECT_FALSE(Shown(stop));
    EXPECT_TRUE(GameManager::Instance().isRet);
}

// Home brings the main view back (the shipped scene loads no level, which is logged), closes the page and
// reports the level with type 3 and the whole seconds since start-up less GameCtrl::timeStart.
TEST_F(StopPageTest, HomeReturnsToTheMainViewAndReportsTheLevelsWholeSeconds) {
    StartPastGuide([] { info().Level = 4; });
    page->inGame->SetActive(true);
    page->mainGame->SetActive(false);
    page->stopBt->gameObject()->SetActive(true);
    page->setBt->gameObject()->SetActive(false);
    page->top->ShowBul();
    GameCtrl::Instance().timeStart = float(engine::Time::realtimeSinceStartup() - 75.9);
    StopPage* stop = Open();
    Tap(stop->homeBt->gameObject());

    EXPECT_FALSE(Shown(stop));
    EXPECT_TRUE(GameManager::Instance().isRet);
    EXPECT_TRUE(page->mainGame->activeSelf());
    EXPECT_FALSE(page->inGame->activeSelf());
    EXPECT_TRUE(page->setBt->gameObject()->activeSelf());
    EXPECT_FALSE(page->stopBt->gameObject()->activeSelf());
    EXPECT_TRUE(GameManager::Instance().IsOver);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "回到主页: 没有载入的关卡"));
    EXPECT_EQ(TextArgs("meCountLevel"), (std::vector<std::vector<std::string>>{{"4", "3", "75"}}));
    EXPECT_FALSE(page->top->o) << "the fly-in's bobbing button is hidden";
}

}  // namespace
