#include "xiake/framework/ui/UIBase.h"

#include <algorithm>
#include <vector>

#include "engine/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// The clear full-screen object below a page that is still growing into place; it catches the touches
// that would otherwise reach what the page does not cover yet, and switches itself off once the page is
// gone or has grown.
class TouchShield : public engine::Component {
  public:
    engine::Handle<engine::GameObject> page;

    void LateUpdate() override {
        engine::GameObject* p = page.Get();
        if (!p || !p->activeInHierarchy() || Grown(p)) gameObject()->SetActive(false);
    }
    static bool Grown(engine::GameObject* p) {
        const engine::Vector3 s = p->transform().localScale();
        return (s.x >= 1 && s.y >= 1) || !engine::Tweens::IsTweening(p);
    }
};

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
    if (!TouchShield::Grown(go)) ShieldWhileOpening();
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
    if (engine::GameObject* shield = shield_.Get()) shield->SetActive(false);
    const std::string& n = go->name();
    if (IsMergeLockPage(n)) SetLock(this, false);
    if (IsCountedPage(n) && counted_) {
        counted_ = false;
        GameManager& gm = GameManager::Instance();
        --gm.winShowTime;
        if (gm.winShowTime <= 0) GuideFingerHook::Instance().ShowCall();
    }
}

void UIBase::ShieldWhileOpening() {
    engine::GameObject* go = gameObject();
    engine::GameObject* parent = go->parent();
    if (!parent) return;
    engine::GameObject* shield = shield_.Get();
    if (!shield) {
        shield = engine::GameObject::Create("touchShield", parent);
        auto* rt = shield->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* img = shield->AddComponent<engine::Image>();
        img->color = {0, 0, 0, 0};
        img->raycastTarget = true;
        shield->AddComponent<TouchShield>()->page = go;
        shield_ = shield;
    }
    // Right below the page: the page's own controls stay above it.
    const int at = go->siblingIndex();
    shield->SetSiblingIndex(shield->siblingIndex() < at ? at - 1 : at);
    shield->SetActive(true);
}
