/*
 * Builds the reward popups and the main-screen reward icons entirely in code. Each page builder
 * makes a popup, puts the page component on its outer object, lays out the widgets on the inner
 * panel and stores pointers to them in the component's fields. Small helpers make the repeated
 * rows, tabs, digit windows and figures, so a row's component is wired where the row is made. The
 * share-out and money god builders also register a template, because their rows and digit reels
 * are not placed here. Siblings made later draw over earlier ones, so the order of the calls is
 * part of the layout.
 */
#include "scene/BonusScene.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Layout.h"
#include "scene/PaperWidgets.h"
#include "scene/Widgets.h"
#include "xiake/features/BonusItem.h"
#include "xiake/features/DayFHPage.h"
#include "xiake/features/DayItem.h"
#include "xiake/features/FHPage.h"
#include "xiake/features/LimitGetScript.h"
#include "xiake/features/LimitIcon.h"
#include "xiake/features/LimitPage.h"
#include "xiake/features/NewItem.h"
#include "xiake/features/NewPeoPage.h"
#include "xiake/features/PigMoneyUI.h"
#include "xiake/features/UIBonusPanel.h"
#include "xiake/features/UIMoneyGodPanel.h"
#include "xiake/framework/ui/NumberAnimation.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/HuxiScript.h"
#include "xiake/framework/ui/widgets/HuxiScript2.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using layout::Rect;
using layout::Stretch;

using namespace paper;

const Color kGreen{0.2f, 0.6f, 0.28f, 1};
const Color kDurian{0.55f, 0.75f, 0.2f, 1};
const Color kStripe{1, 0.93f, 0.8f, 1};
const Color kRow{1, 1, 1, 1};
const Color kReelBack{0.35f, 0.08f, 0.05f, 1};
const Color kDarkRed{0.72f, 0.12f, 0.1f, 1};

// The strip of a digit reel: one digit wide, ten lines of the font's line height; its window shows one.
constexpr Vector2 kDigitWindow{72, 80};
// Shared by the digit windows and the reel, so that a resting digit and a rolling one have the
// same size. kDigitLine and kDigitStrip are measured for this size and have to change with it.
constexpr int kDigitFont = 64;
constexpr float kDigitLine = 76;   // the line height of kDigitFont in the game's font, canvas units
constexpr float kDigitStrip = 48;  // wider than one digit of kDigitFont, narrower than two

// Swaps the last two arguments of widgets::Paint, so a sprite can be given without a touch flag.
// Touch stays off unless the caller asks for it.
engine::Image* Img(GameObject* go, Color c, const std::string& sprite = {}, bool touch = false) {
    return widgets::Paint(go, c, touch, sprite);
}

// Passes no touch flag, so a box is decoration only. Anything that has to react to taps is painted
// through Img with touch on instead.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color c,
                const std::string& sprite = {}) {
    GameObject* go = Rect(name, parent, at, size);
    Img(go, c, sprite);
    return go;
}

// Starts hidden, so the holder shows no dot until something activates it. The caller below drops
// the returned pointer, which leaves the name "red" under the holder as the way to reach it.
GameObject* Dot(GameObject* holder, Vector2 at) {
    GameObject* dot = Box("red", holder, at, {22, 22}, Color::white(), "UI/common/red_dot");
    dot->SetActive(false);
    return dot;
}

// A clipped, vertically scrolling viewport `name` with a row container `contentName` that stacks its rows.
GameObject* List(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                 const std::string& contentName, float gap, float padding, GameObject*& content) {
    // Returns the viewport and hands the row container out through `content`, overwriting whatever
    // the caller had there. No rows are made here; they belong under `content`, not under the
    // returned object.
    GameObject* view = Rect(name, parent, at, size);
    Img(view, {0, 0, 0, 0}, {}, true);  // takes the drags between rows
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Only vertical dragging is left on, to match the vertical stack of rows.
    scroll->horizontal = false;
    scroll->viewport = view->GetComponent<engine::RectTransform>();
    // Starts as large as the viewport and centred in it.
    content = Rect(contentName, view, {0, 0}, size);
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = gap;
    stack->paddingTop = padding;
    scroll->content = content->GetComponent<engine::RectTransform>();
    return view;
}

// A label "caption" with its value text beneath.
engine::Text* Figure(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption) {
    // The card is made first so that both labels draw over it. The suffixes keep the plain `name`
    // free for the value text, which is the one the pages store. With `at.y` = 100 the card spans
    // 40 to 160, the caption is centred at 130 and the value at 80.
    Box(name + "Box", parent, at, {270, 120}, kCard);
    Label(name + "Caption", parent, {at.x, at.y + 30}, {260, 40}, caption, 24);
    return Label(name, parent, {at.x, at.y - 20}, {260, 56}, "0", 40, kTitle);
}

// ------------------------------------------------------------------------------------------- dividends

DayItem* DayRow(GameObject* parent, int type, float y) {
    // The type goes into the object's name and into the component, so the row knows which task it
    // stands for. The caller chooses `y`; the row does not place itself.
    GameObject* go = Rect("dayItem" + std::to_string(type), parent, {0, y}, {580, 128});
    Img(go, kRow);
    auto* row = go->AddComponent<DayItem>();
    row->dayType = type;
    // Covers the whole row, so it has to be made before the labels, the bar and the buttons or it
    // would hide them.
    row->diImg = Img(Stretch("diImg", go), kStripe);
    row->top = Label("top", go, {-90, 30}, {380, 44}, "", 28);
    Box("hb", go, {-262, -26}, {30, 36}, Color::white(), "UI/limit/hongbao");
    row->biNum = Label("biNum", go, {-222, -26}, {50, 36}, "", 26, kTitle);
    row->jinPre = Bar("jinPre", go, {-40, -26}, {250, 20}, kDurian);
    // Same centre as the bar and made after it, so the text lies on top of the fill.
    row->preTF = Label("preTF", go, {-40, -26}, {250, 28}, "", 20, Color::white());
    // finBt, getBt and allGBt share one spot and size, one for each state of the task. None of
    // them is hidden here, so showing the right one is left to later code.
    row->finBt = Btn("finBt", go, {200, 0}, {140, 64}, "去完成", kButton, 26);
    row->getBt = Btn("getBt", go, {200, 0}, {140, 64}, "领取", kGreen, 26);
    GameObject* done = Box("allGBt", go, {200, 0}, {140, 64}, kGrey);
    Label("Text", done, {0, 0}, {140, 64}, "已领取", 26, Color::white());
    row->allGBt = done;
    return row;
}

// ------------------------------------------------------------------------------------------- share-out

GameObject* BonusRow(GameObject* parent) {
    // Named by UIBonusPanel::kRow, the same constant that ends the template path, so the two
    // cannot drift apart. The position is zero because the list's layout group places the rows.
    GameObject* go = Rect(UIBonusPanel::kRow, parent, {0, 0}, {600, 132});
    Img(go, kRow);
    auto* row = go->AddComponent<BonusItem>();
    Box("moneyBack", go, {-220, 0}, {130, 110}, kDarkRed, "UI/bonus/quota");
    row->numText = Label("numText", go, {-220, 0}, {130, 60}, "0元", 36, kGold);
    row->winNumText = Label("winNumText", go, {10, 34}, {300, 36}, "", 24);
    row->progress = Bar("progress", go, {10, -6}, {300, 22}, kRed);
    row->progressText = Label("progressText", go, {10, -40}, {300, 30}, "0%", 22);
    // The two buttons occupy the same place: withdraw when the quota is reached, "not reached"
    // otherwise. Both are left active here.
    row->getBtn = Btn("getBtn", go, {228, 0}, {124, 64}, "提现", kGreen, 28);
    row->unGetBtn = Btn("unGetBtn", go, {228, 0}, {124, 64}, "未达成", kGrey, 24);
    return go;
}

// ------------------------------------------------------------------------------------------- money god

GameObject* Reel(GameObject* parent) {
    // Ten lines of 76 units make the strip 760 high, while a digit window is 80 high and so shows
    // about one line of it.
    GameObject* go = Rect(NumberAnimation::kTemplate, parent, {0, 0}, {kDigitStrip, kDigitLine * 10});
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = kDigitFont;
    t->color = kGold;
    // Aligned to the top, so digit d starts d * 76 units below the strip's top edge: 0 at 0, 7 at
    // 532. Another vertical alignment would shift all the digits whenever the text height differs
    // from the strip's.
    t->alignment = engine::TextAnchor::UpperCenter;
    // Keeps the last digits drawn even if the ten lines come out slightly taller than the strip.
    t->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
    t->raycastTarget = false;
    // There are no line breaks in the text. The strip is too narrow for two digits, so wrapping
    // puts each digit on its own line.
    t->text = "0123456789";
    go->AddComponent<NumberAnimation>();
    return go;
}

// A digit window: the shown digit, which also clips its reel to one line.
engine::Text* DigitWindow(GameObject* parent, int i, float x) {
    // The backing is 80 x 88, four units larger than the window on each side. It is a sibling of
    // the window and not its child, so the window's mask does not cut that border off.
    Box("digitBack" + std::to_string(i + 1), parent, {x, 0}, {kDigitWindow.x + 8, kDigitWindow.y + 8},
        kReelBack);
    engine::Text* t =
        Label("num" + std::to_string(i + 1), parent, {x, 0}, kDigitWindow, "0", kDigitFont, kGold);
    // The mask sits on the digit's own object, so it clips what is put beneath that object. A reel
    // therefore has to be a child of this text to be cut to one line.
    t->gameObject()->AddComponent<engine::RectMask2D>();
    return t;
}

// ------------------------------------------------------------------------------------------- newcomer

NewItem* NewRow(GameObject* parent, int type, float y) {
    // Built like the dividend task row, but progress is plain text without a bar. The three
    // controls on the right again share one spot and are all left active.
    GameObject* go = Box("newItem" + std::to_string(type), parent, {0, y}, {580, 120}, kRow);
    auto* row = go->AddComponent<NewItem>();
    row->dayType = type;
    row->top = Label("top", go, {-90, 28}, {380, 40}, "", 28);
    row->top1 = Label("top1", go, {-130, -22}, {300, 34}, "", 24, kDarkRed);
    row->preTF = Label("preTF", go, {60, -22}, {160, 34}, "", 24);
    row->finBt = Btn("finBt", go, {205, 0}, {130, 60}, "去完成", kButton, 26);
    row->getBt = Btn("getBt", go, {205, 0}, {130, 60}, "领取", kGreen, 26);
    GameObject* done = Box("allGBt", go, {205, 0}, {130, 60}, kGrey);
    Label("Text", done, {0, 0}, {130, 60}, "已领取", 26, Color::white());
    row->allGBt = done;
    return row;
}

// One day of the newcomer page. The caller passes the group, which lets only one of the days be on
// at a time. No day is selected here.
engine::Toggle* DayTab(GameObject* parent, engine::ToggleGroup* group, int day, float x) {
    GameObject* go = Rect("day" + std::to_string(day), parent, {x, 0}, {92, 64});
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Touch has to be on for this graphic, because it is what receives the taps for the whole tab.
    toggle->targetGraphic = Img(go, kCard, {}, true);
    // The gold mark fills the tab and is shown by the toggle while it is on. It is made before the
    // caption, which would otherwise vanish behind it.
    GameObject* mark = Stretch("on", go);
    toggle->graphic = Img(mark, kGold);
    Label("Text", go, {0, 0}, {92, 64}, "第" + std::to_string(day) + "天", 24, kTitle);
    toggle->SetGroup(group);
    return toggle;
}
}  // namespace

// Wires the dividend page. The numbers shown at first are fixed texts that stand until the page
// writes real figures.
FHPage* BuildFHPage(GameObject* parent) {
    GameObject* panel = nullptr;
    // Popup returns the outer object and fills `panel` with the inner box. The component goes on
    // the outer one, so hiding the page takes everything with it; the widgets go on `panel`.
    GameObject* go = Popup("fhPage", parent, {0, 0}, {640, 860}, panel);
    auto* page = go->AddComponent<FHPage>();
    // Centred at 390 and 80 high, it reaches 430, exactly the top edge of the 860 high panel. The
    // close button is made later so that it draws over this strip.
    GameObject* top = Box("top", panel, {0, 390}, {640, 80}, kDarkRed);
    Label("titleTF", top, {0, 0}, {400, 60}, "榴莲分红", 40, Color::white());
    page->top = top->GetComponent<engine::RectTransform>();
    page->btn_Cancel = Btn("btn_Cancel", panel, {280, 390}, {64, 64}, "X", kGrey);

    Box("liulian", panel, {0, 250}, {150, 150}, Color::white(), "UI/fh/liulian");
    // The figures form a grid of two by two. Centres at -145 and 145 with cards 270 wide leave a
    // gap of 20, and so do the rows 140 apart with cards 120 high.
    page->curTF = Figure(panel, "curTF", {-145, 100}, "今日分红次数");
    page->allTF = Figure(panel, "allTF", {145, 100}, "累计分红次数");
    page->liuTF = Figure(panel, "liuTF", {-145, -40}, "每次分红(元)");
    page->fhTF = Figure(panel, "fhTF", {145, -40}, "今日分红(元)");

    page->jinTF = Label("jinTF", panel, {0, -140}, {560, 40}, "榴莲进度:0.00%", 28, kTitle);
    page->jinPre = Bar("jinPre", panel, {0, -178}, {520, 26}, kDurian);
    page->addBt = Btn("addBt", panel, {0, -248}, {300, 76}, "增加进度", kButton);
    page->wanBt = Btn("wanBt", panel, {-210, -340}, {180, 64}, "玩法说明", kGrey, 26);
    page->fenBt = Btn("fenBt", panel, {0, -340}, {180, 64}, "分红说明", kGrey, 26);
    page->weiBt = Btn("weiBt", panel, {210, -340}, {180, 64}, "领取分红", kGreen, 26);
    return page;
}

// Wires the daily task page, whose rows are made right here and not through a template.
DayFHPage* BuildDayFHPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("dayFHPage", parent, {0, 0}, {640, 940}, panel);
    auto* page = go->AddComponent<DayFHPage>();
    Label("titleTF", panel, {0, 420}, {400, 60}, "分红任务", 40, kTitle);
    Label("tipTF", panel, {0, 370}, {600, 36}, "完成任务看视频领取红包, 并增加榴莲进度", 22);
    // Types count from 1, so items[type - 1] holds a type's row. The rows are 128 high and 140
    // apart: type 1 is at 270 and type 5 at -290, ending at -354, just above the close button's
    // top at -372. A sixth row would run into that button.
    for (int type = 1; type <= DayItem::kTypes; ++type)
        page->items.emplace_back(DayRow(panel, type, 270 - 140.f * float(type - 1)));
    page->btn_Cancel = Btn("btn_Cancel", panel, {0, -410}, {240, 76}, "关闭", kGrey);
    return page;
}

// Wires the share-out page. The list is left empty; its rows come from the template registered
// first.
UIBonusPanel* BuildBonusPanel(GameObject* parent) {
    // The path must match the one used to instantiate the rows, which is why it is composed from
    // UIBonusPanel::kRow.
    engine::Resources::RegisterTemplate(std::string("Prefabs/ui/") + UIBonusPanel::kRow,
                                        [](GameObject* p) { return BonusRow(p); });
    GameObject* panel = nullptr;
    GameObject* go = Popup("UIBonusPanel", parent, {0, 0}, {680, 1120}, panel);
    auto* page = go->AddComponent<UIBonusPanel>();
    Label("titleTF", panel, {0, 510}, {400, 60}, "分红提现", 42, kTitle);
    page->closeBtn = Btn("closeBtn", panel, {295, 510}, {64, 64}, "X", kGrey);
    page->helpBtn = Btn("helpBtn", panel, {-270, 510}, {110, 50}, "规则", kGrey, 24);

    // The labels and bar in the head are its children, so their positions count from its centre: a
    // child at 45 lies at 425 on the panel.
    GameObject* head = Box("head", panel, {0, 380}, {630, 170}, kDarkRed);
    Label("finalTitle", head, {-150, 45}, {280, 36}, "今日分红金额", 24, Color::white());
    page->finalNumText = Label("finalNumText", head, {-150, -5}, {280, 60}, "0元", 44, kGold);
    page->finalLevelText =
        Label("finalLevelText", head, {150, 45}, {280, 36}, "已达到1级", 24, Color::white());
    page->progress = Bar("progress", head, {150, 0}, {260, 22}, kGold);
    Label("levelTip", head, {150, -40}, {280, 30}, "侠客等级越高分红越多", 20, Color::white());

    GameObject* content = nullptr;
    // The viewport spans 275 down to -385, between the head ending at 295 and the watch button
    // starting at -398. The padding is written as 11.f / 2 to give 5.5; integer division would
    // give 5.
    GameObject* mask =
        List("mask", panel, {0, -55}, {640, 660}, "layout", UIBonusPanel::kRowGap, 11.f / 2, content);
    page->mask = mask->GetComponent<engine::RectTransform>();
    page->layout = content->GetComponent<engine::RectTransform>();

    page->watchBtn = Btn("watchBtn", panel, {0, -440}, {320, 84}, "看视频涨进度", kButton);
    page->watchText = Label("watchText", panel, {0, -505}, {400, 36}, "", 24);

    GameObject* rulePanel = nullptr;
    // A second popup under the page object, not under `panel`. Being made after the panel, it
    // covers the whole page when shown.
    GameObject* rule = Popup("rule", go, {0, 0}, {600, 640}, rulePanel);
    Label("ruleTitle", rulePanel, {0, 270}, {400, 60}, "分红规则", 40, kTitle);
    // Fixed text. The daily limit of 20 videos is not read from any value here, so it must be
    // edited by hand if the rule changes.
    Label("ruleTF", rulePanel, {0, 40}, {540, 360},
          "1. 每看一次视频, 所有额度的进度都会增加。\n2. 进度满100%即可提现该额度到微信。\n3. 提现后该额度"
          "从0开始。\n4. 每天最多看20次视频。",
          26);
    page->closeRule = Btn("closeRule", rulePanel, {260, 270}, {60, 60}, "X", kGrey);
    page->understandRule = Btn("understandRule", rulePanel, {0, -250}, {240, 76}, "我知道了", kButton);
    // The rules stay closed when the page first opens; the page keeps the object to switch it on
    // and off.
    rule->SetActive(false);
    page->rule = rule;
    return page;
}

// Wires the money god page: the four digit windows, the progress towards the next draw and the
// draw button.
UIMoneyGodPanel* BuildMoneyGodPanel(GameObject* parent) {
    // The folder and template names are joined without a separator, so kFolder has to bring its
    // own trailing slash.
    engine::Resources::RegisterTemplate(
        std::string("Prefabs/") + NumberAnimation::kFolder + NumberAnimation::kTemplate,
        [](GameObject* p) { return Reel(p); });
    GameObject* panel = nullptr;
    GameObject* go = Popup("UIMoneyGodPanel", parent, {0, 0}, {620, 840}, panel);
    auto* page = go->AddComponent<UIMoneyGodPanel>();
    Label("titleTF", panel, {0, 370}, {400, 60}, "财神送红包", 42, kTitle);
    page->closeBtn = Btn("closeBtn", panel, {265, 370}, {64, 64}, "X", kGrey);

    GameObject* god = Box("draImg", panel, {0, 200}, {240, 240}, Color::white(), "UI/caishen/caishen");
    auto* breathe = god->AddComponent<HuxiScript2>();
    breathe->s = 1.06f;
    page->draImg = breathe;

    GameObject* digits = Rect("numBox", panel, {0, 0}, {560, 130});
    // The middle gap is 130 instead of 90 to make room for the point. The second backing ends at
    // -50 and the third begins at 0, with the point centred at -25.
    const float xs[] = {-180, -90, 40, 130};
    // Stored from left to right, two digits before the point and two after: 12.34% needs 1, 2, 3,
    // 4 in numTexts[0] to numTexts[3].
    for (int i = 0; i < 4; ++i) page->numTexts.emplace_back(DigitWindow(digits, i, xs[i]));
    Label("point", digits, {-25, -20}, {30, 60}, ".", 60, kTitle);
    Label("percent", digits, {215, 0}, {60, 60}, "%", 44, kTitle);
    Label("tip", panel, {0, -100}, {560, 36}, "每观看5个视频可抽取一次提现进度", 24);

    page->progressImg = Bar("progressImg", panel, {0, -160}, {420, 28}, kGold);
    // Lies on the bar. Both this text and the tip above spell out the 5 videos, so a change of
    // that count touches both.
    page->progressText = Label("progressText", panel, {0, -160}, {420, 28}, "0 /5", 22, Color::white());
    page->addBtn = Btn("addBtn", panel, {0, -280}, {300, 90}, "抽取", kButton, 34);
    return page;
}

// Wires the piggy bank page. The amount text starts empty and has to be filled before it says
// anything.
PigMoneyUI* BuildPigMoneyPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("PigMoneyPopup", parent, {0, 40}, {580, 580}, panel);
    auto* page = go->AddComponent<PigMoneyUI>();
    Label("titleTF", panel, {0, 240}, {400, 60}, "存钱罐", 42, kTitle);
    page->btnClose = Btn("btnClose", panel, {250, 240}, {64, 64}, "X", kGrey);
    Box("pig", panel, {0, 120}, {180, 160}, Color::white(), "UI/pig/zhu");
    page->txtIcon = Label("txtIcon", panel, {0, -20}, {520, 70}, "", 52, kDarkRed);
    Label("tipTF", panel, {0, -90}, {540, 70}, "每看一次视频都会存入提现进度, 次日可领取昨日存入的进度", 22);
    page->btnGet = Btn("btnGet", panel, {0, -210}, {300, 84}, "领取", kGreen, 32);
    return page;
}

// Wires the limited event page; both message texts start empty.
LimitPage* BuildLimitPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("LimitPage", parent, {0, 40}, {600, 600}, panel);
    auto* page = go->AddComponent<LimitPage>();
    Label("titleTF", panel, {0, 250}, {400, 60}, "限时活动", 42, kTitle);
    page->closeBt = Btn("closeBt", panel, {260, 250}, {64, 64}, "X", kGrey);
    Box("hb", panel, {0, 130}, {130, 160}, Color::white(), "UI/limit/hongbao");
    page->numTF = Label("numTF", panel, {0, 0}, {560, 56}, "", 36, kDarkRed);
    page->tipTF = Label("tipTF", panel, {0, -70}, {560, 70}, "", 26);
    // Sign-up and claim share one spot as two stages of the event, and both are left active here.
    page->zhiBt = Btn("zhiBt", panel, {0, -190}, {300, 84}, "立即报名", kButton, 32);
    page->getBt = Btn("getBt", panel, {0, -190}, {300, 84}, "看视频领取", kGreen, 32);
    // The "signed up" mark overlaps the buttons' upper right corner, so it is made after them.
    GameObject* mark = Box("baoTF", panel, {190, -150}, {110, 44}, kGreen);
    Label("Text", mark, {0, 0}, {110, 44}, "已报名", 24, Color::white());
    page->baoTF = mark;
    return page;
}

// Wires the newcomer page. There is one set of task rows for all six days, so the rows must be
// refilled when another day is chosen.
NewPeoPage* BuildNewPeoPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("newPeoPage", parent, {0, 0}, {640, 880}, panel);
    auto* page = go->AddComponent<NewPeoPage>();
    Label("titleTF", panel, {0, 390}, {400, 60}, "新人福利", 42, kTitle);
    page->btn_Cancel = Btn("btn_Cancel", panel, {280, 390}, {64, 64}, "X", kGrey);

    Label("preTitle", panel, {-180, 315}, {220, 36}, "提现进度", 26);
    page->jinPre = Bar("jinPre", panel, {60, 315}, {300, 26}, kRed);
    page->preTF = Label("preTF", panel, {60, 315}, {300, 26}, "0", 22, Color::white());
    page->weiBt = Btn("weiBt", panel, {260, 315}, {70, 44}, "?", kGrey, 26);

    GameObject* tabs = Rect("toggles", panel, {0, 240}, {600, 70});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    // Centres run from -250 to 250 in steps of 100, leaving 8 units between tabs 92 wide. Days
    // count from 1, so toggles[day - 1] is the tab of a day.
    for (int day = 1; day <= 6; ++day)
        page->toggles.emplace_back(DayTab(tabs, group, day, -250 + 100.f * float(day - 1)));
    // Rows step down by 135 from 130, so types 1 to 4 lie at 130, -5, -140 and -275.
    for (int type = 1; type <= NewItem::kTypes; ++type)
        page->items.emplace_back(NewRow(panel, type, 130 - 135.f * float(type - 1)));
    Label("tipTF", panel, {0, -340}, {580, 36}, "完成当天全部任务, 次日解锁下一天", 22);
    return page;
}

void BuildBonusIcons(GameObject* mainGame) {
    // Hanging from the top bar on each side of the camp's name: the countdown envelope on the left, the
    // limited event on the right; the share-out bonus withdrawals (whose red dot the dividend button of the
    // top bar carries) beside the fight button. Each is opaque: the camp's fighters pass behind them.
    engine::Button* bonus = Btn("bonusBt", mainGame, {172, 128}, {96, 56}, "分红提现", kDarkRed, 20);
    // The page is looked up by type at the click, not now, so the icon can be built before the
    // panel exists.
    bonus->onClick.AddListener(bonus, [] { UIManager::Show<UIBonusPanel>(); });

    // The component sits on the holder while the button and the dot are separate children. Hiding
    // the button alone would leave the dot standing; hiding the holder takes both.
    GameObject* holder = Rect("limitBox", mainGame, {140, 415}, {100, 100});
    auto* icon = holder->AddComponent<LimitIcon>();
    GameObject* limit = Rect("limitBt", holder, {0, 0}, {96, 96});
    auto* limitBt = limit->AddComponent<engine::Button>();
    limitBt->targetGraphic = Img(limit, Color::white(), "UI/limit/hongbao", true);
    Label("Text", Box("label", limit, {0, -40}, {96, 28}, kDarkRed), {0, 0}, {96, 28}, "限时活动", 20,
          Color::white());
    icon->iconBt = limitBt;
    Dot(holder, {40, 40});

    // Clear of the left panel's buttons also at its breathing's larger scale.
    GameObject* countdown = Rect("limitGet", mainGame, {-140, 410}, {100, 110});
    // The script and the button share the outer object, with the pictures as children, so swapping
    // a picture never takes the button away.
    auto* script = countdown->AddComponent<LimitGetScript>();
    auto* getBt = countdown->AddComponent<engine::Button>();
    // Fully transparent but touchable, so the whole 100 x 110 area reacts whichever picture is
    // shown.
    getBt->targetGraphic = Img(countdown, {0, 0, 0, 0}, {}, true);
    script->limitBt = getBt;
    // daoImg and getImg have the same place and size, for the waiting and the ready state. Neither
    // is hidden here.
    GameObject* dao = Box("daoImg", countdown, {0, 10}, {84, 96}, Color::white(), "UI/limit/daojishi");
    script->daoImg = dao;
    GameObject* ready = Box("getImg", countdown, {0, 10}, {84, 96}, Color::white(), "UI/limit/hongbao");
    script->getImg = ready;
    // Made after both envelopes and mostly transparent, so it tints them instead of hiding them.
    GameObject* shine = Box("part", countdown, {0, 10}, {110, 110}, {1, 0.9f, 0.3f, 0.35f});
    script->part = shine;
    GameObject* timeBack = Box("lBack", countdown, {0, -42}, {96, 30}, {0.1f, 0.08f, 0.08f, 1});
    script->lTF = Label("lTF", timeBack, {0, 0}, {96, 30}, "01:00", 22, kGold);
    // Put on the outer object so that the envelope, the shine and the time label breathe together.
    countdown->AddComponent<HuxiScript>();
}

}  // namespace scene
