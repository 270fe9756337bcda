#include "xiake/screens/StartPage.h"

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/MyMainPage.h"

StartPage::StartPage() {
    type = UIType::Normal;
    RegisterMethod("InitWX", [this] { InitWX(); });
    RegisterMethod("CheTime", [this] { CheTime(); });
}

void StartPage::Show() {
    UIBase::Show();
    engine::Log::Info("StartPage shown");
    if (engine::Text* t = tipTF.Get()) t->gameObject()->SetActive(false);
    if (!IsInvoking("InitWX")) InvokeRepeating("InitWX", 0, 0.5f);
}

void StartPage::Hide() {
    UIBase::Hide();
}

void StartPage::ShowStatus() {
    if (engine::Text* t = tipTF.Get()) {
        t->gameObject()->SetActive(true);
        t->text = "进入游戏中...";
    }
}

void StartPage::InitWX() {
    if (GameClock::ServerTimeSuccess) {
        ShowStatus();
        if (GameData::Instance().playerInfo.isLogin) {
            OpenMainAfter(kLoggedInDelay, "666 自动登录逻辑");
        } else {
            engine::Handle<StartPage> self(this);
            WeChatContral::Instance().NiMing([self](const std::string& answer) {
                if (StartPage* page = self.Get()) page->NiMingBack(answer);
            });
            OpenMainAfter(kAnonymousDelay, nullptr);
        }
        CancelInvoke("CheTime");
        CancelInvoke("InitWX");
        // Once the time is known there is nothing left to retry (no further request, toast or opening).
        return;
    }
    if (GameClock::ServerTimeFaild && !IsInvoking("CheTime")) InvokeRepeating("CheTime", 0, 1);
}

void StartPage::CheTime() {
    GameClock::CheckServerTime();
    if (GameClock::ServerTimeFaild)
        if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip("请检查网络状态");
    if (!GameClock::ServerTimeSuccess) return;
    if (GameData::Instance().playerInfo.isLogin) {
        ShowStatus();
        OpenMainAfter(kLoggedInDelay, "666 CheTime");
    }
    CancelInvoke("CheTime");
}

void StartPage::NiMingBack(const std::string&) {
    if (isRun) return;
    isRun = true;
    engine::Log::Info("微信登录失败  开始执行回调代码");
    CancelInvoke("CheTime");
    AdControl::Instance().ToAndroidAwake();
}

void StartPage::OpenMainAfter(float delay, const char* logLine) {
    if (mainOpened) return;
    mainOpened = true;
    engine::Handle<StartPage> self(this);
    const std::string line = logLine ? logLine : "";
    TimerSystem::Instance()->AddTimeTask(
        [self, line] {
            if (!line.empty()) engine::Log::Info(line);
            if (StartPage* page = self.Get()) page->Hide();
            UIManager::Show<MyMainPage>();
        },
        delay, 1, false, PETimeUnit::Second);
}
