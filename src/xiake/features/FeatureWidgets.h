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

namespace feature_widgets {

template <class T>
void Bind(const engine::Handle<engine::Button>& b, T* owner, void (T::*fn)()) {
    engine::Button* button = b.Get();
    if (!button) return;
    engine::Handle<T> self(owner);
    button->onClick.AddListener(owner, [self, fn] {
        if (T* o = self.Get()) (o->*fn)();
    });
}

// The object of a component handle, or of an object handle, on or off.
template <class H>
void SetShown(const H& h, bool on) {
    if (auto* c = h.Get()) c->gameObject()->SetActive(on);
}
inline void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
template <class H>
bool Shown(const H& h) {
    auto* c = h.Get();
    return c && c->gameObject()->activeSelf();
}

inline void PlayClick() {
    AudioManager::Instance().Play(Const::Sound_click);
}

inline void Toast(const std::string& text) {
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip(text);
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
