#include "xiake/framework/ui/UIBase.h"

#include <algorithm>

#include "engine/ui/UITweens.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/GuideFingerHook.h"
#include "xiake/screens/MyMainPage.h"

namespace {
template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void SetCanHe(bool value) {
    GameManager& gm = GameManager::Instance();
    if (gm.isFight) return;
    if (MyMainPage* main = gm.mainPage.Get()) main->canHe = value;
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
    if (IsMergeLockPage(n)) SetCanHe(false);
    if (IsPopInPage(n)) {
        go->transform().SetLocalScale({0, 0, 0});
        engine::UITweens::DOScale(go, 1.f, kPopInSeconds);
    }
    if (IsCountedPage(n)) {
        ++GameManager::Instance().winShowTime;
        GuideFingerHook::Instance().HideCall();
    }
}

void UIBase::Refresh() {}

void UIBase::Hide() {
    engine::GameObject* go = gameObject();
    go->SetActive(false);
    const std::string& n = go->name();
    if (IsMergeLockPage(n)) SetCanHe(true);
    if (IsCountedPage(n)) {
        GameManager& gm = GameManager::Instance();
        --gm.winShowTime;
        if (gm.winShowTime <= 0) GuideFingerHook::Instance().ShowCall();
    }
}
