/*
 * Runs the widget demo page and builds its objects. BuildDemoPage creates the tabs, the paged view
 * with its dots, the drag handle and the two buttons, and stores them in the DemoScene component.
 * Awake then attaches the listeners, so the fields have to be filled before it runs. Tab changes
 * and dialog results all end in SetStatus, which writes the one status line. The dots are wired
 * while they are built and drive the paged view directly, without passing through DemoScene.
 */
#include "scene/DemoScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scene/Layout.h"
#include "scene/Widgets.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/FudongScript1.h"
#include "xiake/framework/ui/widgets/HuxiScript.h"
#include "xiake/framework/ui/widgets/HuxiScript2.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/framework/ui/widgets/ToggleExpGroup.h"
#include "xiake/framework/ui/widgets/UGUIDrag.h"
#include "xiake/framework/ui/widgets/UIButtonExtension.h"
#include "xiake/framework/ui/widgets/UIScrollRect.h"
#include "xiake/framework/ui/widgets/XuanZhuanScript.h"
#include "xiake/framework/ui/widgets/YaoBaiScript.h"

// ---------------------------------------------------------------- page logic

void DemoScene::Awake() {
    // The listeners capture this handle and not `this`, and look the page up on each call, so a
    // callback that comes after the page is gone does nothing.
    engine::Handle<DemoScene> self(this);
    for (size_t i = 0; i < tabs.size(); ++i) {
        ToggleExp* tab = tabs[i].Get();
        // An empty entry is skipped but still counts, so `i` keeps matching tabNames and
        // lockedTab.
        if (!tab) continue;
        // Falls back to the object's name when there are fewer captions than tabs.
        const std::string label = i < tabNames.size() ? tabNames[i] : tab->name();
        if (int(i) == lockedTab) {
            // A locked tab refuses every change and says why.
            tab->onCheckSelect.AddListener(this, [self, tab] {
                // Set again at every check, so the refusal holds even if something else made the
                // tab selectable in between.
                tab->selectable = false;
                if (DemoScene* me = self.Get()) me->SetStatus(kLockedTip);
            });
        }
        // Switching tabs also reports the tab that goes off. Testing isOn ignores that one, so
        // only the newly chosen tab writes its name; testing selectable keeps a refused tab from
        // replacing the locked tip.
        tab->onValueChanged.AddListener(this, [self, label](bool isOn, bool selectable) {
            if (DemoScene* me = self.Get(); me && isOn && selectable) me->SetStatus("当前：" + label);
        });
    }
    if (UIButtonExtension* b = demoOpenDialog.Get())
        b->onClick().AddListener(this, [self] {
            if (DemoScene* me = self.Get()) me->OpenDialogBtOnClick();
        });
    if (engine::Button* b = demoBack.Get())
        b->onClick.AddListener(this, [self] {
            if (DemoScene* me = self.Get()) me->BackBtOnClick();
        });
}

// Reports a missing dialog page in the status line instead of failing.
void DemoScene::OpenDialogBtOnClick() {
    AudioManager::Instance().Play("click");
    DialogPage* dialog = UIManager::GetBase<DialogPage>();
    if (!dialog) {
        SetStatus("没有对话框");
        return;
    }
    // The confirmation arrives later, when this page may already be gone, hence the handle again.
    engine::Handle<DemoScene> self(this);
    dialog->ShowDialog(DialogType::Up, [self] {
        if (DemoScene* me = self.Get()) me->SetStatus("对话框已确认");
    });
}

void DemoScene::BackBtOnClick() {
    AudioManager::Instance().Play("click");
    Hide();
}

// Gives an empty string when there is no status text, which a caller cannot tell from an empty
// status.
std::string DemoScene::status() const {
    const engine::Text* t = statusTF.Get();
    return t ? t->text : std::string();
}

// Does nothing when the status text is missing, so the handlers can call it without checking.
void DemoScene::SetStatus(const std::string& text) {
    if (engine::Text* t = statusTF.Get()) t->text = text;
}

// ---------------------------------------------------------------- the page's objects

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kBack{0.16f, 0.13f, 0.2f, 0.96f};
const Color kPanel{1.0f, 0.96f, 0.88f, 1};
const Color kTab{0.55f, 0.16f, 0.08f, 1};
const Color kMark{0.98f, 0.78f, 0.26f, 1};
const Color kInk{0.25f, 0.2f, 0.15f, 1};
const Color kButton{0.91f, 0.3f, 0.2f, 1};
const Color kQuiet{0.45f, 0.45f, 0.5f, 1};
const Color kPages[] = {{0.95f, 0.55f, 0.45f, 1}, {0.5f, 0.75f, 0.55f, 1}, {0.45f, 0.6f, 0.85f, 1}};

constexpr Vector2 kViewSize{600, 420};
constexpr int kPageCount = 3;

using layout::Rect;

using layout::Stretch;

// Leaves raycastTarget at the component's default. Pictures lying on top of a control therefore
// have to switch it off themselves, as the callers below do for marks and icons.
template <class I = engine::Image>
I* AddImage(GameObject* go, Color color, const std::string& sprite = {}) {
    auto* img = go->AddComponent<I>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

using widgets::Write;

void Label(GameObject* parent, const std::string& text, int fontSize, Color color) {
    Write(Stretch("Text", parent), text, fontSize, color);
}

// A row of ToggleExp tabs in one group; the first is on.
void BuildTabs(DemoScene* page, GameObject* parent) {
    // Needs page->lockedTab to be set already, since the colour of each tab is chosen from it.
    GameObject* row = Rect("tabGroup", parent, {0, 430}, {640, 90});
    page->tabGroup = row->AddComponent<ToggleExpGroup>();
    // The loop below runs three times and indexes this list, so the two have to change together.
    page->tabNames = {"剑修", "雷修", "未解锁"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -210, 0 and 210 with tabs 190 wide leave gaps of 20.
        GameObject* go = Rect("tab" + std::to_string(i + 1), row, {-210.f + 210.f * float(i), 0}, {190, 80});
        AddImage(go, i == page->lockedTab ? kQuiet : kTab);
        GameObject* hig = Rect("hig", go, {0, -34}, {150, 10});
        auto* mark = AddImage(hig, kMark);
        mark->raycastTarget = false;
        Label(go, page->tabNames[size_t(i)], 30, Color::white());
        auto* tab = go->AddComponent<ToggleExp>();
        tab->graphic = mark;
        // Written straight to the field, so the starting choice is part of the setup and not a
        // change made by the user.
        tab->m_IsOn = i == 0;
        tab->m_Group = page->tabGroup;
        page->tabs.emplace_back(tab);
    }
}

// A horizontal paged scroll view with one dot toggle per page; each page carries one effect.
void BuildPages(DemoScene* page, GameObject* parent) {
    GameObject* view = Rect("pageView", parent, {0, 90}, kViewSize);
    AddImage(view, kPanel);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia the view does not coast on after a drag, which would work against the paging
    // component.
    scroll->inertia = false;
    auto* paging = view->AddComponent<UIScrollRect>();
    // Scroll positions from 0 to 1, one per page. The content is 1800 wide in a 600 wide view, so
    // 1200 can be scrolled and the second page, 600 in, lies at 0.5. Another page count needs new
    // values here.
    paging->pageArray = {0, 0.5f, 1};
    page->pageView = paging;

    GameObject* content = GameObject::Create("content", view);
    auto* crt = content->AddComponent<engine::RectTransform>();
    // Anchor and pivot both sit on the left edge, so at offset 0 the first page fills the view and
    // the others extend to the right.
    crt->anchorMin = crt->anchorMax = {0, 0.5f};
    crt->pivot = {0, 0.5f};
    crt->sizeDelta = {kViewSize.x * kPageCount, kViewSize.y};
    scroll->content = crt;

    const char* titles[] = {"呼吸", "旋转", "摇摆"};
    for (int i = 0; i < kPageCount; ++i) {
        GameObject* p = GameObject::Create("page" + std::to_string(i + 1), content);
        auto* prt = p->AddComponent<engine::RectTransform>();
        prt->anchorMin = prt->anchorMax = {0, 0.5f};
        // Measured from the content's left edge to the page's centre: 300, 900 and 1500.
        prt->anchoredPosition = {kViewSize.x * (float(i) + 0.5f), 0};
        // Twenty units narrower on each side than the view, so neighbouring pages show a gap of 40
        // between them.
        prt->sizeDelta = kViewSize - Vector2{40, 40};
        AddImage(p, kPages[i]);
        Write(Rect("title", p, {0, 140}, {400, 60}),
              std::string("第") + std::to_string(i + 1) + "页 · " + titles[i], 34, kInk);
        GameObject* icon = Rect("icon", p, {0, -20}, {160, 160});
        AddImage(icon, Color::white(), "icon_hongbao_1")->raycastTarget = false;
        // Each page demonstrates a different effect, chosen by its index; a fourth page would have
        // none.
        if (i == 0) icon->AddComponent<HuxiScript2>()->t = icon->transform().rectTransform();
        if (i == 1) icon->AddComponent<XuanZhuanScript>()->time = 3;
        if (i == 2) icon->AddComponent<YaoBaiScript>();
    }

    GameObject* dots = Rect("pageDots", parent, {0, -150}, {200, 40});
    auto* group = dots->AddComponent<engine::ToggleGroup>();
    // The dots lie outside the scroll view and could outlive it, so they hold a handle and not the
    // pointer.
    engine::Handle<UIScrollRect> pagingHandle(paging);
    for (int i = 0; i < kPageCount; ++i) {
        GameObject* d = Rect("dot" + std::to_string(i + 1), dots, {-60.f + 60.f * float(i), 0}, {36, 36});
        AddImage(d, kQuiet);
        auto* mark = AddImage(Rect("on", d, {0, 0}, {24, 24}), kMark);
        mark->raycastTarget = false;
        auto* t = d->AddComponent<engine::Toggle>();
        t->graphic = mark;
        // Set silently and before the listener is added, so building the page does not trigger a
        // page move.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // Moving between dots also reports the one going off; only the one going on may choose the
        // page.
        t->onValueChanged.AddListener(t, [pagingHandle, i](bool on) {
            if (UIScrollRect* s = pagingHandle.Get(); s && on) s->MoveToPage(i);
        });
        // Added in page order, so toggleArray[i] belongs to pageArray[i].
        paging->toggleArray.emplace_back(t);
    }
}

// Makes a plain engine::Button only; the dialog button needs another component type and is put
// together by hand below.
engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre,
                           const std::string& label, Color color) {
    GameObject* go = Rect(name, parent, centre, {260, 96});
    auto* img = AddImage(go, color);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = img;
    Label(go, label, 32, Color::white());
    return b;
}
}  // namespace

// Returns the page with its fields wired; showing it is left to the caller.
DemoScene* BuildDemoPage(GameObject* parent) {
    GameObject* go = Stretch("demoPage", parent);
    AddImage(go, kBack);
    auto* page = go->AddComponent<DemoScene>();

    Write(Rect("title", go, {0, 540}, {600, 80}), "控件演示", 48, Color::white());
    BuildTabs(page, go);
    // Building the tabs reports no change, so the text for the first tab is written here by hand.
    // It has to match tabNames[0].
    page->statusTF = Write(Rect("statusTF", go, {0, 350}, {600, 50}), "当前：剑修", 28, kMark);
    BuildPages(page, go);

    GameObject* drag = Rect("dragHandle", go, {0, -330}, {140, 140});
    AddImage(drag, kMark);
    Label(drag, "拖我", 30, kInk);
    page->dragHandle = drag->AddComponent<UGUIDrag>();
    // Only a hint above the handle, so it takes no touches.
    GameObject* arrow = Rect("dragHint", go, {0, -220}, {60, 40});
    AddImage(arrow, Color::white(), "arrow")->raycastTarget = false;
    arrow->AddComponent<FudongScript1>()->num = -200;

    GameObject* open = Rect("demoOpenDialog", go, {-160, -520}, {260, 96});
    // Kept in a variable because the button needs it as its target graphic.
    auto* openImg = AddImage(open, kButton);
    auto* openBt = open->AddComponent<UIButtonExtension>();
    openBt->targetGraphic = openImg;
    Label(open, "打开对话框", 32, Color::white());
    open->AddComponent<HuxiScript>();
    page->demoOpenDialog = openBt;
    page->demoBack = MakeButton("demoBack", go, {160, -520}, "返回", kQuiet);
    return page;
}

}  // namespace scene
