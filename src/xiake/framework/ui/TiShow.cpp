/*
 * The constructor registers the repeating step under a name, and LimitClick starts it by that same
 * string, so the two must match; IsInvoking then tells later presses apart.
 */
#include "xiake/framework/ui/TiShow.h"

#include "xiake/framework/core/GameManager.h"
#include "xiake/screens/MyMainPage.h"

TiShow::TiShow() {
    RegisterMethod("ToBackTime", [this] { ToBackTime(); });
}

void TiShow::Start() {
    if (engine::Button* b = limitBt.Get()) b->onClick.AddListener(this, [this] { LimitClick(); });
}

void TiShow::LimitClick() {
    if (IsInvoking()) {
        if (MyMainPage* main = GameManager::Instance().mainPage.Get()) main->ShowTip("正在CD中");
        return;
    }
    InvokeRepeating("ToBackTime", 0, 1);
}

void TiShow::InitView() {}

void TiShow::ToBackTime() {}
