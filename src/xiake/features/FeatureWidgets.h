#pragma once
// Small widget chores of the reward feature pages: binding a button to a method of its page (the listener
// checks that the page still exists), showing or hiding a widget's object, the click sound and the main
// screen's toast, and the paired analytics sends.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/PageButtons.h"

namespace feature_widgets {

using page_buttons::SetShown;
using page_buttons::Toast;

template <class T>
void Bind(const engine::Handle<engine::Button>& b, T* owner, void (T::*fn)()) {
    page_buttons::OnClick(b, owner, fn);
}

template <class H>
bool Shown(const H& h) {
    auto* c = h.Get();
    return c && c->gameObject()->activeSelf();
}

inline void PlayClick() {
    AudioManager::Instance().Play(Const::Sound_click);
}

// A paired analytics send: `gated` once a day through the player record's gate, `always` every time.
inline void SendPair(const std::string& gated, const std::string& always, const std::string& param) {
    GameData::Instance().SaveMai(gated, param);
    AdControl::Instance().UMStatistics(always, param);
}

inline MyMainPage* MainPage() {
    return GameManager::Instance().mainPage.Get();
}

}  // namespace feature_widgets
