#pragma once
// The first page shown ("startPage", a Normal page). It waits until the game clock has the server time,
// asking again every second and showing the toast "请检查网络状态" while requests fail; then it shows
// "进入游戏中..." and opens the main screen: 0.5 s later for a player who logged in with WeChat before,
// otherwise 1 s after asking the host for the anonymous entry. While it waits, the WeChat login button
// (wxBt) logs in; the main screen then opens 1 s after the tap, or as soon as the time is known.
//
// The main screen opens once per launch, and never before the time is known.
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class StartPage : public UIBase {
  public:
    static constexpr float kLoggedInDelay = 0.5f;
    static constexpr float kAnonymousDelay = 1.0f;
    static constexpr float kLoginButtonDelay = 1.0f;

    StartPage();

    // Set by the scene.
    engine::Handle<engine::Text> tipTF;  // the status line, hidden when the page shows
    engine::Handle<engine::Image> di;
    engine::Handle<engine::Text> diTF;
    engine::Handle<engine::Button> wxBt;  // the WeChat login button (WXClick)

    bool isRun = false;       // the login or anonymous-entry answer has been handled
    bool mainOpened = false;  // the main screen has been opened in this launch

    void Awake() override;
    // Hides the status line and starts "InitWX" at once and every 0.5 s.
    void Show() override;
    void Hide() override;
    // The login wait, every 0.5 s.
    void InitWX();
    // The retry of the server time, every 1 s.
    void CheTime();
    // The WeChat login button.
    void WXClick();
    // The login answer.
    void LoginBack(bool ok);
    // The anonymous entry's answer (its text is not used).
    void NiMingBack(const std::string& answer);

  private:
    void ShowStatus();
    void AskAnonymous();
    // Hides this page and shows the main screen after `delay` seconds, once per launch.
    void OpenMainAfter(float delay, const char* logLine);
};
