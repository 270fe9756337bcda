/*
 * Builds the two UI canvases, the pool and sound singletons, and the simple pages: start, dialog,
 * explanation and stamina-style prompt. BuildUIRoot walks a table of builder functions, hands each
 * the canvas object and collects the returned pages in UIRoot's list. Table order therefore
 * decides both which page draws on top and the order of that list. The popup builders share one
 * pattern: PopupPage makes the dim layer and panel, the component goes on the layer, and the
 * widgets go on the panel.
 */
#include "scene/UiScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AccountScene.h"
#include "scene/DemoScene.h"
#include "scene/Layout.h"
#include "scene/MainScene.h"
#include "scene/Widgets.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/ExplainPage.h"
#include "xiake/framework/ui/UIRoot.h"
#include "xiake/framework/ui/tiliPage.h"
#include "xiake/screens/StartPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kReference{720, 1280};
// Lifts TopUIRoot above the page canvas, which keeps the default order.
constexpr int kTopLayerOrder = 10;
const Color kDim{0, 0, 0, 0.6f};
const Color kPanel{1.0f, 0.96f, 0.88f, 1};
const Color kTitle{0.55f, 0.16f, 0.08f, 1};
const Color kBody{0.25f, 0.2f, 0.15f, 1};
const Color kOk{0.91f, 0.3f, 0.2f, 1};
const Color kCancel{0.5f, 0.5f, 0.5f, 1};

// Object names: "mainPage" (with the pages it opens), "startPage", "demoPage", "tiliPage", "explainPage",
// "dialogPage".
const PageBuilder kPages[] = {
    [](GameObject* p) -> UIBase* { return BuildMainPage(p); },
    [](GameObject* p) -> UIBase* { return BuildStartPage(p); },
    [](GameObject* p) -> UIBase* { return BuildDemoPage(p); },
    [](GameObject* p) -> UIBase* { return BuildTiliPage(p); },
    [](GameObject* p) -> UIBase* { return BuildExplainPage(p); },
    [](GameObject* p) -> UIBase* { return BuildDialogPage(p); },
};

using layout::Rect;

using layout::Stretch;

// A plain coloured rectangle, as no sprite is set. The image is returned so that callers can keep
// it as a field or a touch target.
engine::Image* AddImage(GameObject* go, Color color) {
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    return img;
}

using widgets::Write;

engine::Text* MakeText(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                       const std::string& text, int fontSize, Color color) {
    return Write(Rect(name, parent, centre, size), text, fontSize, color);
}

// A button with its own image as touch target and a label child "Text".
engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                           const std::string& label, Color color) {
    // The image has to exist before it can become the button's target graphic. The label stretches
    // with the button, but its font size stays 32, so long captions need a wider button.
    GameObject* go = Rect(name, parent, centre, size);
    engine::Image* img = AddImage(go, color);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = img;
    Write(Stretch("Text", go), label, 32, Color::white());
    return b;
}

// The full-screen object of a popup page: a dim layer that swallows touches, and a centred panel.
GameObject* PopupPage(const std::string& name, GameObject* parent, Vector2 panelSize, GameObject*& panel) {
    // Returns the full-screen layer and hands the panel back through `panel`. Page components
    // belong on the first, visible content on the second; content put on the layer would be placed
    // from the screen's centre, 40 below the panel's.
    GameObject* page = Stretch(name, parent);
    AddImage(page, kDim);
    panel = Rect("bg", page, {0, 40}, panelSize);
    AddImage(panel, kPanel);
    return page;
}
}  // namespace

// The span points at a static table, so it stays valid for the whole run.
std::span<const PageBuilder> ScenePages() {
    return kPages;
}

// The pool and the sound component are added ahead of the pages and so wake before them.
void BuildUiScene() {
    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->clip_Sound_Click = "click";
    BuildUIRoot();
    BuildTopUIRoot();
}

GameObject* BuildUIRoot() {
    GameObject* go = GameObject::Create("UIRoot");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->referenceResolution = kReference;
    // UIRoot must be on the object before the loop, because BuildMainPage adds further pages to
    // this same list while it runs.
    auto* root = go->AddComponent<UIRoot>();
    for (PageBuilder build : kPages)
        if (UIBase* page = build(go)) root->m_AllUIs.emplace_back(page);
    return go;
}

GameObject* BuildTopUIRoot() {
    GameObject* go = GameObject::Create("TopUIRoot");
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->referenceResolution = kReference;
    canvas->sortingOrder = kTopLayerOrder;
    return go;
}

StartPage* BuildStartPage(GameObject* parent) {
    GameObject* go = Stretch("startPage", parent);
    AddImage(go, {0.75f, 0.16f, 0.12f, 1});
    MakeText("titleTF", go, {0, 200}, {600, 120}, "侠客", 80, Color::white());
    auto* page = go->AddComponent<StartPage>();
    page->type = UIType::Normal;
    page->tipTF = MakeText("tipTF", go, {0, -360}, {600, 60}, "", 32, Color::white());
    // Hidden until there is a tip to show; the text itself is empty at this point.
    page->tipTF->gameObject()->SetActive(false);
    // A strip across the full canvas width near the bottom: centred at -560 and 80 high, it ends
    // at -600, 40 above the canvas edge at -640.
    GameObject* di = Rect("di", go, {0, -560}, {720, 80});
    page->di = AddImage(di, {0, 0, 0, 0.25f});
    const char* notice = "抵制不良游戏，拒绝盗版游戏。适度游戏益脑，沉迷游戏伤身。";
    page->diTF = MakeText("diTF", di, {0, 0}, {700, 60}, notice, 20, Color::white());
    // Comes last, so the login button is added to a page whose other widgets are already in place.
    AddLoginButton(page);
    return page;
}

// The button rows nor and outBox and the single knowBt all sit at y -150 of the panel, as three
// alternative endings of one dialog. They are all active when this returns, so the page has to
// hide the ones it does not use, or the later ones cover the earlier.
DialogPage* BuildDialogPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = PopupPage("dialogPage", parent, {600, 440}, panel);
    auto* page = go->AddComponent<DialogPage>();
    page->type = UIType::PopUp;
    page->topTF = MakeText("topTF", panel, {0, 170}, {560, 60}, "提示", 38, kTitle);
    page->neiTF = MakeText("neiTF", panel, {0, 40}, {540, 170}, "", 30, kBody);

    GameObject* nor = Rect("nor", panel, {0, -150}, {560, 100});
    page->nor = nor;
    // Two buttons 220 wide at -130 and 130 cover -240 to -20 and 20 to 240, leaving a gap of 40 in
    // the middle.
    page->btn_Cancel = MakeButton("btn_Cancel", nor, {-130, 0}, {220, 84}, "取消", kCancel);
    page->btn_OK = MakeButton("btn_OK", nor, {130, 0}, {220, 84}, "确定", kOk);

    GameObject* outBox = Rect("outBox", panel, {0, -150}, {560, 100});
    page->outBox = outBox;
    page->btn_Cancel1 = MakeButton("btn_Cancel1", outBox, {-130, 0}, {220, 84}, "取消", kCancel);
    page->btn_OK1 = MakeButton("btn_OK1", outBox, {130, 0}, {220, 84}, "确定", kOk);

    page->knowBt = MakeButton("knowBt", panel, {0, -150}, {260, 84}, "知道了", kOk);
    return page;
}

ExplainPage* BuildExplainPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = PopupPage("explainPage", parent, {600, 480}, panel);
    auto* page = go->AddComponent<ExplainPage>();
    page->type = UIType::PopUp;
    MakeText("titleTF", panel, {0, 190}, {560, 60}, "说明", 38, kTitle);
    // Begins with the first explanation, so the panel is not blank before another text is chosen.
    page->tf = MakeText("tf", panel, {0, 0}, {520, 300}, ExplainPage::kTexts[0], 30, kBody);
    page->btn_Cancel = MakeButton("btn_Cancel", panel, {0, -190}, {260, 84}, "知道了", kOk);
    return page;
}

// Unlike the dialog, this prompt has one fixed pair of buttons; only the message is left empty for
// the page to fill.
tiliPage* BuildTiliPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = PopupPage("tiliPage", parent, {600, 400}, panel);
    auto* page = go->AddComponent<tiliPage>();
    page->type = UIType::PopUp;
    page->numTF = MakeText("numTF", panel, {0, 40}, {540, 160}, "", 30, kBody);
    page->btn_Cancel = MakeButton("btn_Cancel", panel, {-130, -130}, {220, 84}, "取消", kCancel);
    page->btn_OK = MakeButton("btn_OK", panel, {130, -130}, {220, 84}, "确定", kOk);
    return page;
}

}  // namespace scene
