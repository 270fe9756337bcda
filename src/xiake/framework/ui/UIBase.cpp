#include "xiake/framework/ui/UIBase.h"

#include <algorithm>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/ui/GuideFingerHook.h"
#include "xiake/screens/MyMainPage.h"

namespace {
template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The merge-lock popups open now. The board may merge only while none is: two popups open at once (an offer
// that opens the red-envelope popup before it hides) must not unlock it when the first one closes.
std::vector<engine::Handle<UIBase>>& OpenLocks() {
    static std::vector<engine::Handle<UIBase>> open;
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::Add([] {
            OpenLocks().clear();
            registered = false;
        });
    }
    return open;
}

void SetLock(UIBase* page, bool open) {
    auto& locks = OpenLocks();
    std::erase_if(locks, [page](const engine::Handle<UIBase>& h) { return !h || h.Get() == page; });
    if (open) locks.emplace_back(page);
    GameManager& gm = GameManager::Instance();
    if (gm.isFight) return;
    if (MyMainPage* main = gm.mainPage.Get()) main->canHe = locks.empty();
}
}  // namespace

bool UIBase::IsMergeLockPage(std::string_view objectName) {
    return Listed(kMergeLockPages, objectName);
}
bool UIBase::IsPopInPage(std::string_view objectName) {
    return Listed(kPopInPages, objectName);
}
bool UIBase::IsCountedPage(std::string_view objectName) {
    return !Listed(kUncountedPages, objectName);
}

void UIBase::Show() {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    const std::string& n = go->name();
    if (IsMergeLockPage(n)) SetLock(this, true);
    if (IsPopInPage(n)) {
        go->transform().SetLocalScale({0, 0, 0});
        engine::UITweens::DOScale(go, 1.f, kPopInSeconds);
    }
    if (IsCountedPage(n)) {
        if (!counted_) ++GameManager::Instance().winShowTime;
        counted_ = true;
        GuideFingerHook::Instance().HideCall();
    }
}

void UIBase::Refresh() {}

void UIBase::Hide() {
    engine::GameObject* go = gameObject();
    go->SetActive(false);
    const std::string& n = go->name();
    if (IsMergeLockPage(n)) SetLock(this, false);
    if (IsCountedPage(n) && counted_) {
        counted_ = false;
        GameManager& gm = GameManager::Instance();
        --gm.winShowTime;
        if (gm.winShowTime <= 0) GuideFingerHook::Instance().ShowCall();
    }
}
