#pragma once
// Fixture of the reward feature pages: the main screen past the first-merge guide (MainScreenFixture), with
// the red-envelope popup as the game shows it, and a few reads of what a page shows.
#include <string>

#include "engine/Log.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MainScreenFixture.h"

namespace feature_test {

class RewardPageFixture : public main_test::MainScreenFixture {
  protected:
    static NewHBPage* Popup() { return UIManager::GetBase<NewHBPage>(); }
    static bool PopupShown() { return Popup()->gameObject()->activeSelf(); }
    // Takes the popup's single collect (a prize shown opened without a double) and lets it close.
    void CollectPopup() {
        ASSERT_TRUE(PopupShown());
        Tap(Popup()->zhiBt1->gameObject());
        StepSeconds(0.5);
    }
    template <class T>
    static T* Page() {
        return UIManager::GetBase<T>();
    }
    template <class T>
    T* Open() {
        UIManager::Show<T>();
        Step();
        return Page<T>();
    }
    template <class H>
    static bool Shown(const H& h) {
        auto* c = h.Get();
        return c && c->gameObject()->activeInHierarchy();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeInHierarchy(); }
    static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text : "(none)"; }
    // The host's answer to a rewarded video that books it (piggy bank, dividends, money god, counters).
    void CompleteBookedVideo() {
        host_->Answer("AndroidHelper", "AdCompleteCallbackAdd");
        Step();
    }
    static std::string LastToast() {
        const auto& t = MyMainPage::Toasts();
        return t.empty() ? "" : t.back();
    }
    // Waits out a running toast, so that the next one shows.
    void ToastGone() { StepSeconds(1.7); }
};

}  // namespace feature_test
