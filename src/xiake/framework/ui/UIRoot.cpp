/*
 * Starts the page system and converts world points to canvas positions. Start fills UIManager from
 * the scene's list and opens StartPage, and only then looks for the upper canvas that WorldToUGUI
 * uses for its top layer.
 */
#include "xiake/framework/ui/UIRoot.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/StartPage.h"

void UIRoot::Awake() {
    MonoSingleton<UIRoot>::Awake();
}

void UIRoot::Start() {
    InitUiManager();
    if (engine::GameObject* top = engine::GameObject::Find("TopUIRoot")) {
        if (auto* canvas = top->GetComponent<engine::Canvas>()) topUIRoot = canvas;
    }
}

void UIRoot::InitUiManager() {
    UIManager& ui = UIManager::Instance();
    for (const auto& h : m_AllUIs) {
        UIBase* page = h.Get();
        if (!page) {
            engine::Log::Error("UIRoot: 页面列表中有空页面");
            continue;
        }
        // A duplicate class is logged by Register and stays out of the registry, but is still hidden.
        ui.Register(page);
        page->gameObject()->SetActive(false);
    }
    // Has to follow the loop, which registers StartPage and would otherwise switch it off again.
    UIManager::Show<StartPage>();
}

namespace {
// A root canvas reports its own size; a nested canvas or plain object uses its rectangle. With
// neither the size is (0, 0), which puts every converted point at the centre.
engine::Vector2 CanvasSize(const engine::GameObject* go) {
    if (!go) return {0, 0};
    if (const auto* c = go->GetComponent<engine::Canvas>(); c && c->isRootCanvas()) return c->size();
    if (const auto* rt = go->GetComponent<engine::RectTransform>()) return {rt->width(), rt->height()};
    return {0, 0};
}
}  // namespace

engine::Vector2 UIRoot::WorldToUGUI(engine::Vector3 world, bool top) {
    UIRoot* self = Instance();
    const engine::Camera* cam = top ? self->topUICamera.Get() : engine::Camera::main();
    // Without a camera the point is taken as a screen point (an overlay canvas's world units are pixels).
    const engine::Vector3 screen = cam ? cam->WorldToScreenPoint(world) : world;
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w <= 0 || h <= 0) return {0, 0};
    const engine::GameObject* canvasObject =
        top ? (self->topUIRoot ? self->topUIRoot->gameObject() : nullptr) : self->gameObject();
    const engine::Vector2 size = CanvasSize(canvasObject);
    // On a 720 x 1280 screen with a 1080 x 1920 canvas, screen point (540, 960) gives (180 / 720 *
    // 1080, 320 / 1280 * 1920) = (270, 480).
    return {(screen.x - float(w / 2)) / float(w) * size.x, (screen.y - float(h / 2)) / float(h) * size.y};
}
