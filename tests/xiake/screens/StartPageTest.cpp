#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Http.h"
#include "engine/Log.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"
#include "xiake/screens/StartPage.h"

namespace {

class StartPageTest : public main_test::MainScreenFixture {
  protected:
    void TearDown() override {
        engine::Http::SetOffline(false);
        MainScreenFixture::TearDown();
    }
    // The clock without the server time; every request for it fails at once.
    static void NoServerTime() {
        GameClock::ServerTimeSuccess = false;
        GameClock::ServerTimeFaild = true;
        engine::Http::SetOffline(true);
    }
    static bool MainShown() {
        MyMainPage* main = GameManager::Instance().mainPage.Get();
        return main && main->gameObject()->activeSelf();
    }
    static StartPage* Start() { return UIManager::GetBase<StartPage>(); }
    // Showings of the main screen so far (each one lays out the idle battle grid).
    static size_t MainShowings() { return engine::Log::Count("FightManager::InitMap"); }
    static size_t ToastsOf(const std::string& text) {
        const auto& t = MyMainPage::Toasts();
        return size_t(std::count(t.begin(), t.end(), text));
    }
};

TEST_F(StartPageTest, ANewPlayerEntersAnonymouslyAndTheMainScreenOpensOnceASecondLater) {
    Build();
    EXPECT_TRUE(Start()->gameObject()->activeSelf());
    EXPECT_EQ(Start()->tipTF->text, "进入游戏中...");
    EXPECT_TRUE(Start()->tipTF->gameObject()->activeSelf());
    EXPECT_EQ(host_->CountCalls("ToNiMingDeng"), 1u);
    StepSeconds(0.9);
    EXPECT_FALSE(MainShown());
    StepSeconds(0.2);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(Start()->gameObject()->activeSelf());
    StepSeconds(3);
    EXPECT_EQ(host_->CountCalls("ToNiMingDeng"), 1u);
    EXPECT_EQ(MainShowings(), 1u);
    EXPECT_EQ(UIManager::ActivePageNames().front(), "mainPage");
}

TEST_F(StartPageTest, TheAnonymousAnswerIsHandledOnceAndWakesTheHost) {
    Build();
    host_->ClearCalls();
    host_->Answer("WeChat_AndroidHelps", "OnCompleteCallback", "1");
    host_->Answer("WeChat_AndroidHelps", "OnCompleteCallback", "1");
    Step();
    EXPECT_TRUE(Start()->isRun);
    EXPECT_EQ(engine::Log::Count("微信登录失败  开始执行回调代码"), 1u);
    EXPECT_EQ(host_->CountCalls("startAwake"), 1u);
}

TEST_F(StartPageTest, APlayerWhoLoggedInBeforeGoesInHalfASecondAfterTheTimeWithoutTheHostLogin) {
    NoServerTime();
    GameClock::ServerTimeFaild = false;  // not yet asked
    Build();
    info().isLogin = true;
    GameClock::ServerTimeSuccess = true;  // the time arrives
    StepSeconds(0.55);                    // the next login check (every 0.5 s) has seen it
    EXPECT_FALSE(MainShown());
    StepSeconds(0.55);
    EXPECT_TRUE(MainShown());
    EXPECT_TRUE(engine::Log::Contains("666 自动登录逻辑"));
    EXPECT_EQ(host_->CountCalls("ToNiMingDeng"), 0u);
    EXPECT_EQ(host_->CountCalls("wxLogin"), 0u);
}

TEST_F(StartPageTest, WithoutTheServerTimeThePageStaysAndWarnsWhileAskingEverySecond) {
    NoServerTime();
    Build();
    StepSeconds(4.5);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(Start()->gameObject()->activeSelf());
    EXPECT_TRUE(Start()->IsInvoking("CheTime"));
    EXPECT_FALSE(Start()->tipTF->gameObject()->activeSelf());
    // One toast at a time (each runs about 1.6 s), so every second request shows it.
    EXPECT_GE(ToastsOf("请检查网络状态"), 2u);
    EXPECT_EQ(host_->CountCalls("ToNiMingDeng"), 0u);
    EXPECT_EQ(MainShowings(), 0u);
}

// After failed requests the retry is still running when the time arrives; the main screen must open once.
TEST_F(StartPageTest, ATimeThatArrivesAfterFailuresOpensTheMainScreenOnceForALoggedInPlayer) {
    NoServerTime();
    Build();
    info().isLogin = true;
    StepSeconds(1.2);
    GameClock::ServerTimeSuccess = true;
    StepSeconds(3);
    EXPECT_TRUE(MainShown());
    EXPECT_EQ(MainShowings(), 1u);
    EXPECT_FALSE(Start()->IsInvoking("CheTime"));
    EXPECT_FALSE(Start()->IsInvoking("InitWX"));
    EXPECT_EQ(engine::Log::Count("666 "), 1u);
}

// The login button: a login, then the main screen 1 s after the tap, once; the account shows where the
// screens show it.
TEST_F(StartPageTest, TheLoginButtonLogsInAndOpensTheMainScreenOnceASecondAfterTheTap) {
    NoServerTime();
    GameClock::ServerTimeFaild = false;
    Build();
    GameClock::ServerTimeSuccess = true;  // the time is known, the login wait has not seen it yet
    host_->ClearCalls();
    engine::UIInput::Get().Tap(Start()->wxBt->gameObject());
    Step();
    EXPECT_EQ(host_->CountCalls("wxLogin"), 1u);
    EXPECT_TRUE(Start()->tipTF->gameObject()->activeSelf());
    EXPECT_EQ(Start()->tipTF->text, "进入游戏中...");
    EXPECT_EQ(TextArgs("umengOnEvent")[0], std::vector<std::string>{"FirstEnterWechat"});
    host_->Answer("WeChat_AndroidHelps", "OnLoginCompleteCallback", "少侠#u#42");
    Step();
    EXPECT_TRUE(Start()->isRun);
    EXPECT_TRUE(info().isLogin);
    EXPECT_TRUE(SavedInfo().isLogin);
    EXPECT_TRUE(info().isGetFuWu);
    EXPECT_EQ(host_->CountCalls("wxTixianHistory"), 1u);
    EXPECT_EQ(host_->CountCalls("startAwake"), 1u);
    EXPECT_TRUE(engine::Log::Contains("微信登录成功  开始执行回调代码"));
    EXPECT_EQ(UIManager::GetBase<UIRedPanel>()->idTF->text, "id:42");
    StepSeconds(1.5);
    EXPECT_TRUE(MainShown());
    EXPECT_EQ(MainShowings(), 1u);
    EXPECT_EQ(host_->CountCalls("wxTixianHistory"), 1u) << "the restore is asked once per install";
    // A second answer changes nothing.
    host_->Answer("WeChat_AndroidHelps", "OnCompleteCallback", "1");
    Step();
    EXPECT_EQ(engine::Log::Count("开始执行回调代码"), 1u);
}

TEST_F(StartPageTest, TheLoginButtonWaitsForTheServerTimeAndAFailedLoginEntersAnonymously) {
    NoServerTime();
    Build();
    engine::UIInput::Get().Tap(Start()->wxBt->gameObject());
    Step();
    host_->Answer("WeChat_AndroidHelps", "OnLoginFaildCallback", "-1");
    Step();
    EXPECT_EQ(host_->CountCalls("ToNiMingDeng"), 1u);
    StepSeconds(2);
    EXPECT_FALSE(MainShown()) << "no main screen without the time";
    engine::Http::SetOffline(false);
    GameClock::ServerTimeSuccess = true;
    StepSeconds(2);
    EXPECT_TRUE(MainShown());
    EXPECT_EQ(MainShowings(), 1u);
}

}  // namespace
