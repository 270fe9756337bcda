/*
 * Runs the icon as a loop of two states, counting and ready, told apart by whether the repeating
 * ToBackTime call is active. InitView enters the counting state and starts the ticks, the last
 * tick cancels them and shows the ready look, and LimitClick then opens the envelope, whose
 * closing leads back to InitView.
 */
#include "xiake/features/LimitGetScript.h"

#include <cstdio>

#include "engine/tween/Tweens.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/HuxiScript.h"
#include "xiake/rewards/NewHBPage.h"

using namespace feature_widgets;

LimitGetScript::LimitGetScript() {
    // InvokeRepeating and CancelInvoke find the tick by this string, so the name must be the same
    // in all three places.
    RegisterMethod("ToBackTime", [this] { ToBackTime(); });
}

void LimitGetScript::Start() {
    Bind(limitBt, this, &LimitGetScript::LimitClick);
    InitView();
}

std::string LimitGetScript::Clock(int seconds) {
    char buf[32];
    // The leading zero is fixed text, so the MM:SS form holds below ten minutes: 60 gives "01:00"
    // and 59 gives "00:59".
    std::snprintf(buf, sizeof buf, "0%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void LimitGetScript::InitView() {
    backTime = kCountdown;
    if (engine::Text* t = lTF.Get()) t->text = Clock(backTime);
    SetShown(daoImg, true);
    SetShown(getImg, false);
    SetShown(part, false);
    engine::Tweens::Kill(gameObject());  // a breath still running would leave the icon enlarged
    gameObject()->transform().SetLocalScale({1, 1, 1});
    if (HuxiScript* breathe = gameObject()->GetComponent<HuxiScript>()) breathe->SetEnabled(false);
    // A second repeating call would take two seconds off per second, so a countdown that is still
    // running only gets its time reset.
    if (!IsInvoking()) InvokeRepeating("ToBackTime", 0, 1);
}

void LimitGetScript::ToBackTime() {
    backTime -= 1;
    if (backTime > 0) {
        if (engine::Text* t = lTF.Get()) t->text = Clock(backTime);
        return;
    }
    SetShown(daoImg, false);
    SetShown(getImg, true);
    SetShown(part, true);
    // This also opens the icon for claiming, because LimitClick refuses a tap while a call is
    // pending.
    CancelInvoke("ToBackTime");
    if (HuxiScript* breathe = gameObject()->GetComponent<HuxiScript>()) breathe->SetEnabled(true);
}

void LimitGetScript::LimitClick() {
    if (IsInvoking()) {
        Toast("请在倒计时结束后领取");
        return;
    }
    // A press that reaches the icon before its envelope is up (two in one frame) asks for nothing more: the
    // envelope asked for waits its turn and would pay the prize again.
    if (claiming_) return;
    if (GameManager::Instance().IsOver)
        SendPair("main_hb_iconp", "main_hb_iconu", "");
    else
        SendPair("game_hb_iconp", "game_hb_iconu", "");
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return;
    engine::Handle<LimitGetScript> self(this);
    // Set only once the popup is known to exist; set earlier, a missing popup would leave the icon
    // locked, since only the closing callback clears it.
    claiming_ = true;
    popup->InitPage(
        kPrize, kDoubled, "xian", false, true,
        [self] {
            if (LimitGetScript* s = self.Get()) {
                s->claiming_ = false;
                s->InitView();
            }
        },
        {}, 0);
}
