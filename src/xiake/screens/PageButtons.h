#pragma once
// Small helpers of the older cash-out and level pages: a button bound to a member of its owner (the
// listener resolves the owner through a handle, so a destroyed owner is never called), showing and hiding
// optional widgets, and the main screen's toast.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/screens/MyMainPage.h"

namespace page_buttons {

template <class T>
void OnClick(const engine::Handle<engine::Button>& b, T* owner, void (T::*fn)()) {
    engine::Button* button = b.Get();
    if (!button) return;
    engine::Handle<T> self(owner);
    button->onClick.AddListener(owner, [self, fn] {
        if (T* o = self.Get()) (o->*fn)();
    });
}

// Shows or hides the object of a widget handle (nothing when it is gone).
template <class H>
void SetShown(const H& h, bool on) {
    if (auto* c = h.Get()) c->gameObject()->SetActive(on);
}
inline void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

inline void Toast(const std::string& text) {
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip(text);
}

}  // namespace page_buttons
