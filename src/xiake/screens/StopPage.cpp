/*
 * Handles the buttons of the pause popup. Continue and close only hide it, while restart and home
 * first set GameManager's isRet and then tell the main screen what to do. A restart may have to
 * wait for an interstitial, so its work sits in Restart, which runs directly or from the ad's
 * callbacks.
 */
#include "xiake/screens/StopPage.h"

#include <string>

#include "engine/Time.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/PageButtons.h"

void StopPage::Awake() {
    using page_buttons::OnClick;
    OnClick(keepBt, this, &StopPage::KeepBtOnClick);
    OnClick(retuBt, this, &StopPage::RetuBtOnClick);
    OnClick(homeBt, this, &StopPage::HomeBtOnClick);
    OnClick(closeBt, this, &StopPage::CloseBtOnClick);
}

void StopPage::Show() {
    UIBase::Show();
    if (engine::Text* t = lev.Get()) t->text = std::to_string(GameData::Instance().playerInfo.Level);
}

void StopPage::KeepBtOnClick() {
    Hide();
}

void StopPage::CloseBtOnClick() {
    Hide();
}

void StopPage::Restart() {
    GameManager& gm = GameManager::Instance();
    gm.isRet = true;
    if (MyMainPage* main = gm.mainPage.Get()) main->BgClickOnClick(true, false);
    Hide();
}

void StopPage::RetuBtOnClick() {
    const GameManager& gm = GameManager::Instance();
    if (!AndroidHelper::IsDue(gm.failStart, gm.failLi, GameData::Instance().playerInfo.Level)) {
        Restart();
        return;
    }
    // The ad answers later, when this page may be gone, so the callback holds a handle and does
    // nothing if it no longer resolves. The same lambda serves as both callbacks, so either one
    // restarts the level.
    engine::Handle<StopPage> self(this);
    auto restart = [self] {
        if (StopPage* p = self.Get()) p->Restart();
    };
    AdControl::Instance().ShowIntAd("level_fail", restart, restart);
}

void StopPage::HomeBtOnClick() {
    GameManager& gm = GameManager::Instance();
    gm.isRet = true;
    MyMainPage* main = gm.mainPage.Get();
    if (main) main->ToHome();
    Hide();
    // Sent as whole seconds with the fraction cut off: 75.9 is reported as 75.
    const double seconds = engine::Time::realtimeSinceStartup() - double(GameCtrl::Instance().timeStart);
    AdControl::Instance().MePassLog(std::to_string(GameData::Instance().playerInfo.Level), kLevelType,
                                    int32_t(seconds));
    if (GoldAnim* fly = main ? main->top.Get() : nullptr) fly->HideBul();
}
