/*
 * Builds the account pages from code: each builder makes the page's object, adds its component,
 * then creates the widgets and stores them in the component's fields. The small helpers at the top
 * fix the colours and pass the work on to the shared widgets. The task and withdraw builders make
 * no rows; they register a row factory under a template path and leave an empty scrolling list for
 * the page to fill. LinkWithdrawGuide relies on object names and fields set by BuildRedPanel, so
 * it has to run after it.
 */
#include "scene/AccountScene.h"

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Layout.h"
#include "scene/MainScene.h"
#include "scene/Widgets.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/board/UpPage.h"
#include "xiake/features/TaskItem.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/rewards/UIRedItem.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/StartPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using layout::KeepToEdge;
using layout::Rect;
using layout::Stretch;

// Used by the popups and by the withdraw page's own backdrop; at alpha 0.6 the scene behind still
// shows through.
const Color kDim{0, 0, 0, 0.6f};
const Color kPanel{1.0f, 0.96f, 0.88f, 1};
const Color kTitle{0.55f, 0.16f, 0.08f, 1};
const Color kBody{0.25f, 0.2f, 0.15f, 1};
const Color kOk{0.91f, 0.3f, 0.2f, 1};
const Color kCancel{0.5f, 0.5f, 0.5f, 1};
const Color kGreen{0.18f, 0.55f, 0.26f, 1};
const Color kRow{1, 1, 1, 1};
const Color kBarBack{0.85f, 0.78f, 0.7f, 1};
const Color kBar{0.95f, 0.35f, 0.2f, 1};
const Color kDot{0.95f, 0.1f, 0.1f, 1};

// A row and its gap take 182 units, so the 670-high task view holds three whole rows (533 units)
// and the top 124 units of a fourth, which hints that the list scrolls.
constexpr float kTaskRowHeight = 169;
constexpr float kTaskRowGap = 13;

// Touch is off unless asked for, so that decoration laid over a button does not take its taps.
engine::Image* Img(GameObject* go, Color color, bool touch = false) {
    return widgets::Paint(go, color, touch);
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    const std::string& text, int fontSize, Color color = kBody) {
    return widgets::Label(name, parent, centre, size, text, fontSize, color);
}

// The text comes before the colour here but after it in widgets::Press; keep the swap in mind when
// changing either call.
engine::Button* Btn(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    const std::string& text, Color color, int fontSize = 30) {
    return widgets::Press(name, parent, centre, size, color, text, fontSize);
}

// A dimmed full-screen popup with a centred panel.
GameObject* Popup(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                  GameObject*& panel) {
    return widgets::Popup(name, parent, centre, size, kDim, kPanel, panel);
}

engine::Image* Bar(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    return widgets::FillBar(name, parent, centre, size, kBarBack, kBar);
}

// A vertical scroll view: the viewport (clipping, named `name`) and its content with a row stack.
engine::ScrollRect* ScrollList(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                               const std::string& contentName, float gap, float padding,
                               GameObject*& content) {
    GameObject* view = Rect(name, parent, centre, size);
    Img(view, {0, 0, 0, 0}, true);  // takes the drags between rows
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view->GetComponent<engine::RectTransform>();
    // The content starts as large as the view and is handed back through the reference, since the
    // function returns the scroll view and callers need both.
    content = Rect(contentName, view, {0, 0}, {size.x, size.y});
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = gap;
    stack->paddingTop = padding;
    scroll->content = content->GetComponent<engine::RectTransform>();
    return scroll;
}

GameObject* TaskRow(GameObject* parent) {
    GameObject* go = Rect("TaskItem", parent, {0, 0}, {560, kTaskRowHeight});
    Img(go, kRow);
    auto* row = go->AddComponent<TaskItem>();
    row->aimText = Label("aimText", go, {-70, 40}, {380, 50}, "", 30);
    row->winText = Label("winText", go, {-70, -10}, {380, 36}, "红包进度", 22, kTitle);
    row->progress = Bar("progress", go, {-90, -50}, {320, 22});
    row->progressText = Label("progressText", go, {110, -50}, {100, 30}, "0/0", 22);
    // The three buttons and the "alreadyGet" mark share one place and size, so one of them at most
    // should be active at a time. None is hidden here: a fresh row has all four on until its state
    // is set.
    row->unFinish = Btn("unFinish", go, {195, 0}, {140, 64}, "未完成", kCancel, 26);
    row->goTo = Btn("goTo", go, {195, 0}, {140, 64}, "去完成", kOk, 26);
    row->get = Btn("get", go, {195, 0}, {140, 64}, "领取", kGreen, 26);
    GameObject* done = Rect("alreadyGet", go, {195, 0}, {140, 64});
    row->alreadyGet = Img(done, kBarBack);
    Label("Text", done, {0, 0}, {140, 64}, "已领取", 26, kBody);
    return go;
}

GameObject* RedRow(GameObject* parent) {
    // The height of 152 and the place and size of GetBtn are repeated in BuildRedPanel for the
    // tutorial's "guideGet" rectangle; change them together.
    GameObject* go = Rect("RedItem", parent, {0, 0}, {620, 152});
    Img(go, kRow);
    auto* row = go->AddComponent<UIRedItem>();
    row->getMoneyText = Label("getMoneyText", go, {-220, 20}, {150, 70}, "0元", 40, kOk);
    row->stateText = Label("stateText", go, {30, 40}, {320, 40}, "", 26);
    row->progress = Bar("progress", go, {10, -10}, {300, 24});
    row->progressText = Label("progressText", go, {10, -45}, {300, 30}, "0%", 22);
    row->GetBtn = Btn("GetBtn", go, {230, 0}, {130, 64}, "提现", kGreen, 28);
    // It covers the same spot as GetBtn, and both start active, so the row's state has to pick
    // one.
    row->unGetBtn = Btn("unGetBtn", go, {230, 0}, {130, 64}, "未达成", kCancel, 26);
    // The lock is made last so that it shades the whole row, and it starts hidden. It is painted
    // without touch, so the shade itself does not take taps.
    GameObject* lock = Stretch("lockBG", go);
    Img(lock, {0, 0, 0, 0.35f});
    lock->SetActive(false);
    row->lockBG = lock;
    return go;
}

// A tab button with its looks "none" and "select" and its red dot "red".
engine::Button* Tab(const std::string& name, GameObject* parent, Vector2 centre, const std::string& text) {
    // The button's own picture is fully transparent and exists to take the taps; what the player
    // sees are the children. Both looks start active, so the caller must hide one, finding it by
    // the names "none" and "select".
    GameObject* go = Rect(name, parent, centre, {250, 70});
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = Img(go, {0, 0, 0, 0}, true);
    GameObject* none = Stretch("none", go);
    Img(none, kCancel);
    GameObject* select = Stretch("select", go);
    Img(select, kOk);
    // Made after both looks, so the caption stays readable whichever of them is shown.
    Label("Text", go, {0, 0}, {250, 70}, text, 30, Color::white());
    // Centred near the top right corner: its right edge is at 126 and the tab's at 125, so it
    // sticks out by one unit.
    GameObject* dot = Rect("red", go, {115, 25}, {22, 22});
    Img(dot, kDot);
    dot->SetActive(false);
    return b;
}
}  // namespace

GetPeoPage* BuildGetPeoPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("GetPeoPage", parent, {0, 40}, {580, 600}, panel);
    // The component sits on the full-screen object, not on the panel, so hiding the page's object
    // hides the dimming too.
    auto* page = go->AddComponent<GetPeoPage>();
    page->topTF = Label("topTF", panel, {0, 250}, {540, 60}, "", 40, kTitle);
    GameObject* card = Rect("curItem", panel, {0, 50}, {220, 220});
    page->curItem = BuildCard("card", card);
    // btn_OK and freeBt lie exactly on top of each other and both start active; the page has to
    // show just one of them per offer.
    page->btn_OK = Btn("btn_OK", panel, {0, -150}, {300, 90}, "看视频领取", kOk);
    page->freeBt = Btn("freeBt", panel, {0, -150}, {300, 90}, "免费领取", kGreen);
    page->btn_Cancel = Btn("btn_Cancel", panel, {0, -250}, {200, 64}, "放弃", kCancel, 26);
    return page;
}

UpPage* BuildUpPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("UpPage", parent, {0, 40}, {600, 600}, panel);
    auto* page = go->AddComponent<UpPage>();
    page->topTF = Label("topTF", panel, {0, 250}, {540, 60}, "", 40, kTitle);
    page->neiTF = Label("neiTF", panel, {0, 190}, {540, 44}, "", 28);
    // The two card holders leave a gap from -50 to 50 between them, and the 80-wide arrow fits in
    // it with 10 units to spare on each side.
    page->curItem = BuildCard("card", Rect("curItem", panel, {-150, 30}, {200, 200}));
    Label("arrow", panel, {0, 30}, {80, 80}, "→", 60, kOk);
    page->newItem = BuildCard("card", Rect("newItem", panel, {150, 30}, {200, 200}));
    page->btn_OK = Btn("btn_OK", panel, {0, -150}, {320, 90}, "看视频升级", kOk);
    page->btn_Cancel = Btn("btn_Cancel", panel, {0, -250}, {220, 64}, "放弃升级", kCancel, 26);
    return page;
}

UITaskPanel* BuildTaskPanel(GameObject* parent) {
    // The path must match the one the rows are requested by. Registering before the page is made
    // means the template is there as soon as the page can ask for it.
    engine::Resources::RegisterTemplate("Prefabs/ui/TaskItem", [](GameObject* p) { return TaskRow(p); });
    GameObject* panel = nullptr;
    GameObject* go = Popup("UITaskPanel", parent, {0, 0}, {640, 1000}, panel);
    auto* page = go->AddComponent<UITaskPanel>();
    Label("titleTF", panel, {0, 455}, {400, 60}, "任务", 44, kTitle);
    page->dailyBtn = Tab("dailyBtn", panel, {-135, 385}, "每日任务");
    page->winBtn = Tab("winBtn", panel, {135, 385}, "成就任务");
    // The daily tab is the one chosen at the start: its "none" look and the other tab's "select"
    // look go off, and "winPage" is hidden below. These three settings must agree, or the lit tab
    // would not match the list shown.
    page->winBtn->gameObject()->FindChild("select")->SetActive(false);
    page->dailyBtn->gameObject()->FindChild("none")->SetActive(false);
    // The row containers hang from the middle of a 670-high view: their tops at 335.
    for (const bool daily : {true, false}) {
        // The page object wraps a scroll view of the same size, so switching it off takes the view
        // and its rows along. It spans 325 down to -345, which leaves 25 units below the tabs and
        // 35 above the close button.
        GameObject* tab = Rect(daily ? "dailyPage" : "winPage", panel, {0, -10}, {600, 670});
        GameObject* content = nullptr;
        ScrollList(daily ? "dailyView" : "winView", tab, {0, 0}, {600, 670},
                   daily ? "dailyLayout" : "winLayout", kTaskRowGap, 0, content);
        if (daily) {
            page->dailyPage = tab;
            page->dailyLayout = content->GetComponent<engine::RectTransform>();
        } else {
            page->winPage = tab;
            page->winLayout = content->GetComponent<engine::RectTransform>();
            tab->SetActive(false);
        }
    }
    page->closeBtn = Btn("closeBtn", panel, {0, -420}, {240, 80}, "关闭", kCancel);
    return page;
}

UIRedPanel* BuildRedPanel(GameObject* parent) {
    // Registered before the page, as for the task rows; RedRow runs once per row requested, not
    // here.
    engine::Resources::RegisterTemplate("Prefabs/ui/RedItem", [](GameObject* p) { return RedRow(p); });
    GameObject* go = Stretch("UIRedPanel", parent);
    auto* page = go->AddComponent<UIRedPanel>();
    // The backdrop takes touches, so taps beside the panel do not reach what lies behind the page.
    Img(go, kDim, true);
    GameObject* bg = Rect("diBg", go, {0, 0}, {680, 1200});
    Img(bg, kPanel);
    page->diBg = bg->GetComponent<engine::RectTransform>();
    Label("titleTF", bg, {0, 555}, {400, 60}, "提现", 44, kTitle);
    page->closeBtn = Btn("closeBtn", bg, {290, 555}, {80, 60}, "X", kCancel);
    page->idTF = Label("idTF", bg, {-200, 555}, {240, 40}, "", 24);

    // The balance and its three large amounts.
    Label("balanceTitle", bg, {-200, 480}, {220, 40}, "我的余额", 26);
    page->txtIcon = Label("txtIcon", bg, {-200, 430}, {260, 60}, "0.00元", 44, kOk);
    page->txtRmb = Label("txtRmb", bg, {-200, 390}, {260, 30}, "", 20);
    GameObject* amounts = Rect("amounts", bg, {130, 440}, {380, 90});
    auto* group = amounts->AddComponent<engine::ToggleGroup>();
    // Each entry names the page field its toggle is stored in, so one loop can build all three and
    // fill the right field.
    struct Amount {
        const char* name;
        const char* text;
        float x;
        engine::Handle<engine::Toggle> UIRedPanel::*field;
    };
    // Label order: 100 (tgl20), 200 (tgl50), 150 (tgl100), as the toggles' handlers number them.
    const Amount kAmounts[] = {{"tgl20", "100元", -125, &UIRedPanel::tgl20},
                               {"tgl100", "150元", 0, &UIRedPanel::tgl100},
                               {"tgl50", "200元", 125, &UIRedPanel::tgl50}};
    // The table runs left to right as 100, 150, 200, but numList needs 100, 200, 150. The labels
    // are therefore sorted into slots by field: the 150 label, second on screen, goes to slot 2
    // and ends up last in numList.
    engine::Text* labels[3] = {};
    for (const Amount& a : kAmounts) {
        GameObject* t = Rect(a.name, amounts, {a.x, 0}, {115, 80});
        auto* toggle = t->AddComponent<engine::Toggle>();
        // Light when not chosen and dark when chosen: the page writes the amount red, or near white.
        toggle->targetGraphic = Img(t, kRow, true);
        // The mark comes before the label so that the amount stays visible over it when the toggle
        // is chosen.
        GameObject* mark = Stretch("mark", t);
        toggle->graphic = Img(mark, kTitle);
        toggle->SetGroup(group);
        engine::Text* label = Label("Text", t, {0, 0}, {115, 80}, a.text, 28, Color::white());
        if (a.field == &UIRedPanel::tgl20) labels[0] = label;
        if (a.field == &UIRedPanel::tgl50) labels[1] = label;
        if (a.field == &UIRedPanel::tgl100) labels[2] = label;
        page->*(a.field) = toggle;
    }
    for (engine::Text* l : labels) page->numList.emplace_back(l);
    page->txtCondition = Label("txtCondition", bg, {130, 375}, {380, 36}, "", 24, kOk);
    page->txtCondition->gameObject()->SetActive(false);
    page->btnWD = Btn("btnWD", bg, {130, 320}, {240, 64}, "立即提现", kOk, 28);

    GameObject* content = nullptr;
    // The page trims its panel on a tall screen when it first starts, after its first showing has placed the
    // rows by the list's height: the list has its trimmed height from the start there.
    const bool tall = engine::Screen::height() >= 2 * engine::Screen::width();
    const float listHeight = 780 - (tall ? UIRedPanel::kTallScreenTrim : 0);
    page->list =
        ScrollList("mask", bg, {0, -130}, {640, listHeight}, "layout", UIRedPanel::kRowGap, 5, content);
    // Set before the lines below, which use the mask as a parent and as the one child to leave out
    // of KeepToEdge.
    page->mask = page->list->gameObject();
    page->layout = content;
    // Where the first row's withdraw button sits while the list starts at tier 1: the tutorial's finger.
    Rect("guideGet", page->mask.Get(), {230, listHeight / 2 - 5 - 152 / 2.f}, {130, 64});

    // Anything that has to follow the panel's edges must be added to bg before the loop below,
    // which visits the children present at that moment and passes on the panel's height, 1200.
    page->showRule = Btn("showRule", bg, {-250, 320}, {120, 50}, "规则", kCancel, 24);
    page->yinBt = Btn("yinBt", bg, {-200, -570}, {200, 56}, "隐私政策", kCancel, 22);
    page->userBt = Btn("userBt", bg, {200, -570}, {200, 56}, "用户协议", kCancel, 22);
    // When the page trims its panel, the header and the two host buttons keep to its edges.
    for (size_t i = 0; i < bg->childCount(); ++i)
        if (GameObject* child = bg->child(i); child != page->mask.Get()) KeepToEdge(child, 1200);

    // The rules popup hangs from the page's root and is made after the panel, so it covers the
    // whole page and the edge loop does not touch it.
    GameObject* rulePanel = nullptr;
    GameObject* rule = Popup("rule", go, {0, 0}, {600, 700}, rulePanel);
    Label("ruleTitle", rulePanel, {0, 300}, {400, 60}, "提现规则", 40, kTitle);
    Label("ruleTF", rulePanel, {0, 60}, {540, 380},
          "1. 提现进度满100%后即可提现该额度。\n2. 每个额度只能提现一次。\n3. 提现将发放到绑定的微信账户。",
          26);
    page->closeRule = Btn("closeRule", rulePanel, {260, 300}, {60, 60}, "X", kCancel);
    page->understandRule = Btn("understandRule", rulePanel, {0, -270}, {240, 80}, "我知道了", kOk);
    rule->SetActive(false);
    page->rule = rule;
    return page;
}

// Does nothing without a guide or a page. The page must already have its mask, which is used
// unchecked to find "guideGet".
void LinkWithdrawGuide(UIGuidePanel* guide, UIRedPanel* page) {
    if (!guide || !page) return;
    auto rectOf = [](engine::GameObject* go) {
        return go ? go->GetComponent<engine::RectTransform>() : nullptr;
    };
    constexpr size_t kSteps = 5;
    // The resize makes indices 3 and 4 valid and keeps the entries of steps 0 to 2. Entries past
    // index 4 would be dropped, so raise kSteps when adding a step. In isUiList just the newly
    // added entries become true.
    guide->guiList.resize(kSteps);
    guide->handList.resize(kSteps);
    guide->isUiList.resize(kSteps, true);
    guide->guiList[3] = rectOf(page->mask.Get());
    guide->handList[3] = rectOf(page->mask->FindChild("guideGet"));
    engine::GameObject* close = page->closeBtn ? page->closeBtn->gameObject() : nullptr;
    // The last step uses the close button both as its area and as the finger's place; without a
    // button both entries become null.
    guide->guiList[4] = guide->handList[4] = rectOf(close);
}

// The page must not be null. Call it once per page: a second call would add another button and
// point wxBt at that one.
void AddLoginButton(StartPage* page) {
    page->wxBt = Btn("wxBt", page->gameObject(), {0, -220}, {360, 96}, "微信登录", kGreen, 34);
}

}  // namespace scene
