/*
 * Holds the player here until the server time is known, then opens the main screen once. InitWX
 * polls for the time and, after a failed check, starts the CheTime retries; WXClick runs the
 * WeChat login alongside. Two latches join these paths: isRun admits one account outcome,
 * mainOpened one opening.
 */
#include "xiake/screens/StartPage.h"

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/AccountWatchers.h"
#include "xiake/screens/MyMainPage.h"

StartPage::StartPage() {
    type = UIType::Normal;
    // InvokeRepeating, IsInvoking and CancelInvoke find these methods by name, so the strings must
    // match the ones used below.
    RegisterMethod("InitWX", [this] { InitWX(); });
    RegisterMethod("CheTime", [this] { CheTime(); });
}

void StartPage::Awake() {
    if (engine::Button* b = wxBt.Get()) {
        engine::Handle<StartPage> self(this);
        b->onClick.AddListener(this, [self] {
            if (StartPage* page = self.Get()) page->WXClick();
        });
    }
}

void StartPage::Show() {
    UIBase::Show();
    engine::Log::Info("StartPage shown");
    if (engine::Text* t = tipTF.Get()) t->gameObject()->SetActive(false);
    // Without the check, a second Show during the wait would start the poll again.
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

void StartPage::AskAnonymous() {
    engine::Handle<StartPage> self(this);
    WeChatContral::Instance().NiMing([self](const std::string& answer) {
        if (StartPage* page = self.Get()) page->NiMingBack(answer);
    });
}

void StartPage::InitWX() {
    if (GameClock::ServerTimeSuccess) {
        ShowStatus();
        if (GameData::Instance().playerInfo.isLogin) {
            OpenMainAfter(kLoggedInDelay, "666 自动登录逻辑");
        } else {
            // The opening is timed from the request and does not wait for the anonymous answer.
            AskAnonymous();
            OpenMainAfter(kAnonymousDelay, nullptr);
        }
        CancelInvoke("CheTime");
        CancelInvoke("InitWX");
        // Once the time is known there is nothing left to retry (no further request, toast or opening).
        return;
    }
    // InitWX comes back every 0.5 s while retries run every 1 s, so the check keeps it from
    // starting them again on each pass.
    if (GameClock::ServerTimeFaild && !IsInvoking("CheTime")) InvokeRepeating("CheTime", 0, 1);
}

void StartPage::CheTime() {
    GameClock::CheckServerTime();
    if (GameClock::ServerTimeFaild)
        if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip("请检查网络状态");
    if (!GameClock::ServerTimeSuccess) return;
    // Only a logged-in player is taken on from here; for the others the next InitWX pass sees the
    // success and sends the anonymous request. That pass also calls OpenMainAfter for a logged-in
    // player, where the latch drops it.
    if (GameData::Instance().playerInfo.isLogin) {
        ShowStatus();
        OpenMainAfter(kLoggedInDelay, "666 CheTime");
    }
    CancelInvoke("CheTime");
}

void StartPage::WXClick() {
    GameData::Instance().SaveOne("FirstEnterWechat", "");
    ShowStatus();
    engine::Handle<StartPage> self(this);
    WeChatContral::Instance().Login([self](bool ok) {
        if (StartPage* page = self.Get()) page->LoginBack(ok);
    });
    // Runs whether or not the login has answered, and has no effect if another path has already
    // claimed the opening.
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            StartPage* page = self.Get();
            // Without the time the login wait opens the main screen as soon as it arrives.
            if (page && GameClock::ServerTimeSuccess) page->OpenMainAfter(0, nullptr);
        },
        kLoginButtonDelay, 1, false, PETimeUnit::Second);
}

void StartPage::LoginBack(bool ok) {
    if (engine::Text* t = tipTF.Get()) t->gameObject()->SetActive(true);
    // A failed login leaves isRun unset, so the anonymous answer that follows can still be
    // accepted.
    if (!ok) {
        AskAnonymous();
        return;
    }
    if (isRun) return;
    isRun = true;
    engine::Log::Info("微信登录成功  开始执行回调代码");
    GameData& gd = GameData::Instance();
    // Saved so that the next start takes the logged-in branch of InitWX.
    gd.playerInfo.isLogin = true;
    gd.Save();
    CancelInvoke("CheTime");
    AdControl::Instance().ToAndroidAwake();
    // The flag is stored before the call, so one player record asks for this data once.
    if (!gd.playerInfo.isGetFuWu) {
        gd.playerInfo.isGetFuWu = true;
        gd.Save();
        WeChatContral::Instance().InitFuWuData();
    }
    WeChatContral::Instance().Init();
    AccountWatchers::Add(this);
    gd.Save();
}

// The answer's text is unused; its arrival alone ends the wait. Unlike LoginBack, this leaves
// isLogin as it was.
void StartPage::NiMingBack(const std::string&) {
    if (isRun) return;
    isRun = true;
    engine::Log::Info("微信登录失败  开始执行回调代码");
    CancelInvoke("CheTime");
    AdControl::Instance().ToAndroidAwake();
}

void StartPage::OpenMainAfter(float delay, const char* logLine) {
    if (mainOpened) return;
    // Set when the opening is scheduled, not when it happens: a later call with delay 0 cannot
    // hurry an opening that is already pending.
    mainOpened = true;
    engine::Handle<StartPage> self(this);
    // Copied into a string the timer can own; null becomes empty, which means no log line.
    const std::string line = logLine ? logLine : "";
    auto open = [self, line] {
        if (!line.empty()) engine::Log::Info(line);
        // The main screen opens even if this page is gone by the time the timer fires.
        if (StartPage* page = self.Get()) page->Hide();
        UIManager::Show<MyMainPage>();
    };
    if (delay <= 0) {
        open();
        return;
    }
    TimerSystem::Instance()->AddTimeTask(open, delay, 1, false, PETimeUnit::Second);
}
