/*
 * Assembles the widget trees of the cash-out, red packet, pause and result pages, and adds the
 * tool bar and combo display to the main page. Small helpers paint rectangles and make texts,
 * buttons, bars and marks; the builders stack them, put the page's script on the root and store
 * the parts in its fields. Later siblings draw over earlier ones and many parts share one place,
 * so the order of calls and the starting active flags decide what shows. List rows, coins and
 * sparkles are registered as templates and made when instantiated.
 */
#include "scene/LevelScene.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/Layout.h"
#include "xiake/rewards/CashPanel.h"
#include "xiake/rewards/HBPanel.h"
#include "xiake/rewards/TixianItem.h"
#include "xiake/rewards/TixianPanel.h"
#include "xiake/rewards/UpItem.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/LianJiScript.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/StarPre.h"
#include "xiake/screens/StopPage.h"
#include "xiake/screens/ToolPreScript.h"
#include "xiake/screens/WinPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using layout::Rect;
using layout::Stretch;

const Color kShade{0, 0, 0, 0.6f};
const Color kSheet{1.0f, 0.95f, 0.86f, 1};
const Color kCard{1, 1, 1, 1};
const Color kInk{0.3f, 0.18f, 0.1f, 1};
const Color kRed{0.86f, 0.2f, 0.14f, 1};
const Color kDeepRed{0.62f, 0.06f, 0.04f, 1};  // figures on gold
const Color kGold{0.98f, 0.76f, 0.25f, 1};
const Color kGreen{0.2f, 0.6f, 0.28f, 1};
const Color kGrey{0.5f, 0.48f, 0.46f, 1};
const Color kTrack{0.86f, 0.8f, 0.72f, 1};
const Color kClear{0, 0, 0, 0};

// Row height and gap also fix the scroll length and the first-visit spotlight in BuildTixianPanel,
// while positions inside TixianRow are plain numbers that do not follow a new height.
constexpr float kTixianRowHeight = 230;
constexpr float kTixianRowGap = 14;
constexpr int kTixianRows = 4;  // the shipped coin cash-out rows (cash-out rows of type 2)

// Paints `go`; only a touch target when `touch`.
engine::Image* Fill(GameObject* go, Color color, const std::string& sprite = {}, bool touch = false) {
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    img->sprite = sprite;
    img->raycastTarget = touch;
    return img;
}

engine::Text* Write(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                    const std::string& text = {}, Color color = kInk) {
    auto* t = Rect(name, parent, at, size)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = engine::TextAnchor::MiddleCenter;
    // Texts let touches through, so a label does not take the tap meant for the button under it.
    t->raycastTarget = false;
    return t;
}

// A button whose own image takes the touches, with its label on the child "Text" when it has one.
engine::Button* Key(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, Color color,
                    const std::string& label = {}, int fontSize = 28) {
    GameObject* go = Rect(name, parent, at, size);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = Fill(go, color, {}, true);
    // Dark on light keys (gold), white on the others.
    const bool light = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f > 0.6f;
    // The weighted sum is the colour's brightness: kGold comes to about 0.77 and gets kInk, kGreen
    // to about 0.44 and gets white. Alpha plays no part, so a faint black key counts as dark. The
    // label is as large as the key, which centres it.
    if (!label.empty()) Write(go, "Text", {0, 0}, size, fontSize, label, light ? kInk : Color::white());
    return b;
}

engine::Image* Bar(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
    // The track gets the suffix and the inner image keeps the plain name. The inner image is the
    // one returned, so its fill amount moves the bar while the track stays whole.
    GameObject* track = Rect(name + "Bg", parent, at, size);
    Fill(track, kTrack);
    engine::Image* img = Fill(Stretch(name, track), color);
    img->type = engine::Image::Type::Filled;
    img->fillMethod = engine::Image::FillMethod::Horizontal;
    img->fillOrigin = engine::Image::Left;
    return img;
}

// A dimmed full-screen page with a centred sheet; returns the sheet.
GameObject* Sheet(GameObject* page, Vector2 at, Vector2 size, const std::string& title) {
    // The shade takes touches over the whole page, so taps beside the sheet do not reach what lies
    // behind. The sheet itself is no touch target; a tap on it lands on the shade.
    Fill(page, kShade, {}, true);
    GameObject* sheet = Rect("bg", page, at, size);
    Fill(sheet, kSheet);
    if (!title.empty()) Write(sheet, "titleTF", {0, size.y / 2 - 50}, {size.x - 40, 60}, 38, title, kRed);
    return sheet;
}

// A full-screen page's red title bar "top" with the back button "backBtn" at its left.
GameObject* Header(GameObject* page, const std::string& title, Handle<engine::Button>& back) {
    GameObject* top = Rect("top", page, {0, 560}, {720, 120});
    Fill(top, kRed);
    Write(top, "titleTF", {0, 0}, {400, 60}, 40, title, Color::white());
    // The button is a child of the page, not of the bar, so moving or hiding the returned bar does
    // not take the button along.
    back = Key(page, "backBtn", {-300, 560}, {90, 70}, {0.6f, 0.12f, 0.08f, 1}, "返回", 26);
    return top;
}

engine::RectTransform* RectOf(GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

// Returns its argument so that creation can be wrapped in it. Children may still be added to the
// inactive object; they appear once it is switched on.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A condition mark: the met child first, the not-met child second.
engine::RectTransform* Mark(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* go = Rect(name, parent, at, {34, 34});
    // Both signs start active on the same spot, so the mark reads clearly once one is off.
    // Swapping these two calls would swap the meaning of the child indices.
    Write(go, "yes", {0, 0}, {34, 34}, 28, "√", {0.1f, 0.5f, 0.2f, 1});
    Write(go, "no", {0, 0}, {34, 34}, 28, "×", {0.4f, 0.4f, 0.4f, 1});
    return RectOf(go);
}

// --- level-up cash-out page ---

UpItem* UpRow(GameObject* parent, int dayType, float y) {
    GameObject* go = Rect("item" + std::to_string(dayType), parent, {0, y}, {600, 130});
    Fill(go, kCard);
    auto* row = go->AddComponent<UpItem>();
    row->dayType = dayType;
    // wei and hb share one place and both start off. The field is set first because Fill takes the
    // object back out of it through Get.
    row->wei = Hidden(Rect("wei", go, {-250, 0}, {70, 70}));
    Fill(row->wei.Get(), Color::white(), "UI/uptixian/wei");
    row->hb = Hidden(Rect("hb", go, {-250, 0}, {70, 70}));
    Fill(row->hb.Get(), Color::white(), "turn/icon_hongbao_1");
    row->num = Write(go, "num", {-80, 24}, {240, 50}, 36, "", kRed);
    row->top = Write(go, "top", {-80, -30}, {260, 40}, 24);
    row->finBt = Key(go, "finBt", {200, 0}, {150, 64}, kRed, "提现");
    row->red = Hidden(Rect("red", row->finBt->gameObject(), {68, 26}, {22, 22}));
    Fill(row->red.Get(), Color::white(), "UI/common/red_dot");
    return row;
}

// --- coin cash-out list ---

GameObject* TixianRow(GameObject* parent) {
    GameObject* go = Rect(TixianPanel::kRowTemplate, parent, {0, 0}, {640, kTixianRowHeight});
    Fill(go, kCard);
    auto* row = go->AddComponent<TixianItem>();
    row->monTF = Write(go, "monTF", {-215, 78}, {190, 56}, 40, "", kRed);
    Write(go, "needLabel", {20, 78}, {160, 36}, 22, "需要红包币", kInk);
    row->needTF = Write(go, "needTF", {150, 78}, {120, 36}, 24, "", kRed);
    row->root = Mark(go, "root", {-285, 32});
    row->proImg = Bar(go, "proImg", {-40, 32}, {420, 20}, kGold);
    row->proTF = Write(go, "proTF", {225, 32}, {90, 32}, 22);

    // tipTF and next are children of this block, hung at -40 and -82 below it, so moving item
    // through its RectTransform moves the tip and the second stage along.
    GameObject* block = Rect("item", go, {-60, TixianItem::kStageHeight}, {480, 40});
    row->item = RectOf(block);
    row->tipTF = Write(block, "tipTF", {0, -40}, {480, 36}, 24);
    GameObject* next = Rect("next", block, {0, -82}, {480, 36});
    row->next = next;
    row->root1 = Mark(next, "root1", {-225, 0});
    row->proImg1 = Bar(next, "proImg1", {-20, 0}, {300, 18}, kGreen);
    row->proTF1 = Write(next, "proTF1", {170, 0}, {80, 32}, 22);

    // doneTF, txHui and tiBt share one place and are made in that order, so the topmost active one
    // shows: tiBt first, txHui once tiBt is off, and the done text once both are off. Reordering
    // these calls would break that.
    Write(go, "doneTF", {230, -75}, {140, 56}, 26, "已申请", kGrey);
    // Greyed but tappable: it answers that the conditions are not met yet.
    row->txHui = Key(go, "txHui", {230, -75}, {140, 56}, kGrey, "提现", 26)->gameObject();
    row->tiBt = Key(go, "tiBt", {230, -75}, {140, 56}, kRed, "提现", 26);
    row->signBt = Key(go, "signBt", {230, -10}, {140, 50}, kGreen, "看视频签到", 20);
    return go;
}

// --- coin cash-out page ---

engine::Button* Amount(GameObject* parent, int n, Vector2 at) {
    // Coins become whole yuan at 10000 to one, and integer division drops the rest: 50000 would
    // read 5, but 3000 would read 0, so the 0.3 yuan amount needs its fixed label. n must be 1 to
    // 6, as it also picks the name from kNames.
    const std::string yuan = std::to_string(CashPanel::Coins(n) / 10000);
    const std::string label = n == 4 ? "0.3元" : yuan + "元";
    static const char* const kNames[] = {"one", "two", "three", "four", "five", "six"};
    // No label is passed, since Key would add its Text as the first child and push sel, nor, done
    // and tag one place back.
    engine::Button* b = Key(parent, kNames[n - 1], at, {190, 110}, kGold);
    GameObject* go = b->gameObject();
    // Children in the order the page reads them: selection frame, plain cover, withdrawn stamp, offer tag.
    Fill(Stretch("sel", go), {1, 0.45f, 0.2f, 1});
    // Ten units smaller than the button each way, so while sel is on, its colour shows as a 5-unit
    // frame.
    Fill(Rect("nor", go, {0, 0}, {180, 100}), kGold);
    GameObject* done = Hidden(Rect("done", go, {0, -34}, {150, 30}));
    Fill(done, kGrey);
    Write(done, "Text", {0, 0}, {150, 30}, 18, "已提现", Color::white());
    GameObject* tag = Rect("tag", go, {60, 44}, {80, 26});
    Fill(tag, kRed);
    Write(tag, "Text", {0, 0}, {80, 26}, 16, n == 4 ? "新人" : "", Color::white());
    if (n != 4) tag->SetActive(false);
    Write(go, "label", {0, 6}, {180, 60}, 36, label, kInk);
    return b;
}

}  // namespace

UpTiPage* BuildUpTiPage(GameObject* parent) {
    GameObject* go = Stretch("upTiPage", parent);
    GameObject* sheet = Sheet(go, {0, 20}, {660, 980}, "升级提现");
    auto* page = go->AddComponent<UpTiPage>();
    page->touxiang = Fill(Rect("touxiang", sheet, {-230, 330}, {110, 110}), Color::white(), "touxiang");
    GameObject* badge = Rect("levBadge", sheet, {-190, 290}, {56, 34});
    Fill(badge, kRed);
    page->levTF = Write(badge, "levTF", {0, 0}, {56, 34}, 24, "1", Color::white());
    Write(sheet, "levLabel", {-30, 352}, {160, 40}, 28, "当前等级", kInk);
    page->levTF1 = Write(sheet, "levTF1", {90, 352}, {80, 40}, 32, "1", kRed);
    page->jinPre = Bar(sheet, "jinPre", {60, 300}, {360, 24}, kGold);
    // Row i gets dayType i and index i - 1. The centres fall at 190, 45, -100 and -245; with rows
    // 130 tall, that leaves gaps of 15.
    for (int i = 1; i <= 4; ++i) page->items.emplace_back(UpRow(sheet, i, 190 - 145 * float(i - 1)));
    page->btn_Cancel = Key(sheet, "btn_Cancel", {285, 445}, {70, 70}, kGrey, "×", 44);
    return page;
}

TixianPanel* BuildTixianPanel(GameObject* parent) {
    engine::Resources::RegisterTemplate(
        std::string("Prefabs/") + TixianPanel::kRowFolder + TixianPanel::kRowTemplate,
        [](GameObject* p) { return TixianRow(p); });
    GameObject* go = Stretch("tixianPanel", parent);
    Fill(go, kSheet, {}, true);
    auto* page = go->AddComponent<TixianPanel>();
    page->top = RectOf(Header(go, "红包币提现", page->backBtn));

    GameObject* card = Rect("balance", go, {0, 400}, {640, 150});
    Fill(card, kGold);
    Write(card, "label", {0, 42}, {400, 40}, 26, "我的红包币", kInk);
    page->balanceText = Write(card, "balanceText", {0, 0}, {400, 56}, 48, "0", kDeepRed);
    page->monTF = Write(card, "monTF", {0, -46}, {400, 36}, 26, "", kInk);

    const Vector2 listSize{660, 860};
    GameObject* view = Rect("list", go, {0, -120}, listSize);
    Fill(view, kClear, {}, true);  // takes the drags between rows
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = RectOf(view);
    // Four rows come to 4 * (230 + 14) = 976 against a view of 860, so the list can scroll by 116.
    GameObject* cont =
        Rect("cont", view, {0, 0}, {listSize.x, float(kTixianRows) * (kTixianRowHeight + kTixianRowGap)});
    engine::RectTransform* contRect = RectOf(cont);
    // Hangs the content from the top middle of the view, so at position zero the first row starts
    // at the view's top edge. With centred anchors and pivot, the 976-tall content would begin 58
    // above it.
    contRect->anchorMin = contRect->anchorMax = contRect->pivot = {0.5f, 1};
    auto* stack = cont->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = kTixianRowGap;
    scroll->content = RectOf(cont);
    page->cont = cont;

    // The first visit's spotlight takes the header with the back button and the first row, so the page can
    // be left while no row can be withdrawn yet; the finger points at the first row's withdraw button.
    const float firstRowTop = -120 + listSize.y / 2;
    const float bottom = firstRowTop - kTixianRowHeight;
    // The view's top is at -120 + 430 = 310, so the first row spans 310 to 80. g1 runs from 80 up
    // to 620, the top of the header bar: 540 tall around y = 350.
    GameObject* g1 = Rect("g1", go, {0, (620 + bottom) / 2}, {700, 620 - bottom});
    page->g1 = RectOf(g1);
    // Repeats the place and size of tiBt in TixianRow, 75 below the row's centre: 310 - 115 - 75 =
    // 120. Both must change together. g1 and g2 are siblings of the list and do not scroll, so
    // they match the first row while the list is at its top.
    GameObject* g2 = Rect("g2", go, {230, firstRowTop - kTixianRowHeight / 2 - 75}, {140, 56});
    page->g2 = RectOf(g2);
    return page;
}

HBPanel* BuildHBPanel(GameObject* parent) {
    GameObject* go = Stretch("HBPanel", parent);
    Fill(go, kShade, {}, true);
    auto* page = go->AddComponent<HBPanel>();
    // The sprite paths must be set before fontimg is filled, because that call reads page->red.
    page->up = "UI/hb/up";
    page->red = "UI/hb/red";
    page->newPeopleRed = "UI/hb/newPeopleRed";

    GameObject* closed = Rect("Close", go, {0, 40}, {520, 760});
    page->closePanel = closed;
    page->fontimg = Fill(Stretch("fontimg", closed), Color::white(), page->red);
    page->openBtn = Key(closed, "openBtn", {0, -80}, {200, 200}, kGold, "開", 90);
    page->closeBtn = Key(go, "closeBtn", {250, 430}, {70, 70}, kGrey, "×", 44);

    // Open is made after Close around the same centre and neither is hidden here, so which face
    // shows depends on the page's code. closeBtn hangs on the page root and outlives a
    // switched-off Close.
    GameObject* opened = Rect("Open", go, {0, 40}, {560, 800});
    page->openPanel = opened;
    Fill(opened, kRed);
    Write(opened, "title", {0, 330}, {500, 60}, 40, "恭喜获得红包币", kGold);
    GameObject* fh = Hidden(Rect("FenHong", opened, {0, 270}, {300, 44}));
    Write(fh, "Text", {0, 0}, {300, 44}, 26, "分红红包", Color::white());
    page->fenhong = Hidden(Rect("fenhong", opened, {0, 220}, {300, 40}));
    page->fenHong = Write(page->fenhong.Get(), "fenHong", {0, 0}, {300, 40}, 24, "", kGold);
    page->getMoney = Write(opened, "getMoney", {0, 140}, {520, 60}, 34, "", Color::white());
    page->nowMoney = Write(opened, "nowMoney", {0, 60}, {520, 50}, 30, "", kGold);
    page->lastText = Write(opened, "lastText", {0, 0}, {520, 44}, 26, "", Color::white());
    page->cashBtn = Key(opened, "cashBtn", {0, -110}, {300, 80}, kGold, "去提现", 32);
    page->doubleBtn = Key(opened, "doubleBtn", {0, -220}, {320, 86}, kGold, "双倍领取", 32);
    page->exitBtn = Key(opened, "exitBtn", {0, -320}, {220, 60}, {0, 0, 0, 0.25f}, "收下", 28);
    page->daoTF = Write(opened, "daoTF", {150, -320}, {60, 60}, 30, "", Color::white());
    GameObject* jin = Stretch("jin", opened);
    auto* ps = jin->AddComponent<engine::ParticleSystem>();
    // Off on awake, so the effect waits for a call to play it; without looping, it emits for 1
    // second per play.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    page->jin = ps;
    return page;
}

CashPanel* BuildCashPanel(GameObject* parent) {
    GameObject* go = Stretch("CashPage", parent);
    Fill(go, kSheet, {}, true);
    auto* page = go->AddComponent<CashPanel>();
    page->top = RectOf(Header(go, "红包币提现", page->backBtn));

    GameObject* card = Rect("Parent", go, {0, 390}, {640, 170});
    Fill(card, kGold);
    page->Parent = card;
    page->balanceText = Write(card, "balanceText", {0, 20}, {400, 60}, 48, "0", kDeepRed);
    page->monTF = Write(card, "monTF", {0, -34}, {400, 36}, 26, "", kInk);
    page->userID = Write(card, "userID", {0, -70}, {400, 28}, 20, "", kInk);
    page->no = Fill(Hidden(Rect("no", card, {250, 50}, {60, 60})), kGrey);

    // Three to a row: n = 1 gives {-210, 160}, n = 4 gives {-210, 30} and n = 6 gives {210, 30}. n
    // counts from 1 and amounts from 0, so amounts[3] is the 0.3 yuan button.
    for (int n = 1; n <= 6; ++n) {
        const int col = (n - 1) % 3, row = (n - 1) / 3;
        page->amounts[size_t(n - 1)] = Amount(go, n, {-210 + 210 * float(col), 160 - 130 * float(row)});
    }
    GameObject* box = Rect("tiBox", go, {0, -100}, {640, 110});
    Fill(box, kCard);
    page->tiBox = box;
    page->t1 = Write(box, "t1", {-80, 0}, {440, 40}, 26);
    page->t2 =
        Hidden(Write(box, "t2", {-80, -34}, {440, 32}, 22)->gameObject())->GetComponent<engine::Text>();
    page->signBt = Key(box, "signBt", {230, 0}, {140, 60}, kGreen, "签到", 26);
    page->can = Key(go, "can", {0, -260}, {360, 96}, kRed, "立即提现", 36);
    // Same place and size as can and made after it, so sign covers it while both are active.
    page->sign = Key(go, "sign", {0, -260}, {360, 96}, kGreen, "微信登录", 36);
    page->money = Write(go, "money", {0, -380}, {500, 56}, 30, "", kRed);
    page->money->gameObject()->SetActive(false);
    return page;
}

// The script sits on the full-screen root, so switching the root off removes shade, sheet and
// buttons together.
StopPage* BuildStopPage(GameObject* parent) {
    GameObject* go = Stretch("stopPage", parent);
    GameObject* sheet = Sheet(go, {0, 20}, {560, 620}, "暂停");
    auto* page = go->AddComponent<StopPage>();
    Write(sheet, "levLabel", {-40, 170}, {160, 50}, 30, "当前关卡", kInk);
    page->lev = Write(sheet, "lev", {80, 170}, {100, 50}, 36, "1", kRed);
    page->keepBt = Key(sheet, "keepBt", {0, 70}, {320, 84}, kGreen, "继续游戏", 32);
    page->retuBt = Key(sheet, "retuBt", {0, -40}, {320, 84}, kGold, "重新开始", 32);
    page->homeBt = Key(sheet, "homeBt", {0, -150}, {320, 84}, kRed, "返回主页", 32);
    page->closeBt = Key(sheet, "closeBt", {240, 270}, {70, 70}, kGrey, "×", 44);
    return page;
}

WinPage* BuildWinPage(GameObject* parent) {
    // Template bodies run later than this builder, possibly many times, so they capture nothing
    // and work from the parent they are given.
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + WinPage::kCoin, [](GameObject* p) {
        GameObject* coin = Rect(WinPage::kCoin, p, {0, 0}, {56, 56});
        Fill(coin, Color::white(), "UI/level/gold");
        return coin;
    });
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + WinPage::kSparkleFolder + WinPage::kSparkle,
                                        [](GameObject* p) {
                                            GameObject* fx = Rect(WinPage::kSparkle, p, {0, 0}, {90, 90});
                                            Fill(fx, Color::white(), "Effect/effect_yaoshishan");
                                            auto* ps = fx->AddComponent<engine::ParticleSystem>();
                                            ps->loop = false;
                                            ps->duration = 0.5f;
                                            return fx;
                                        });
    GameObject* go = Stretch("winPage", parent);
    GameObject* sheet = Sheet(go, {0, 20}, {600, 760}, "");
    auto* page = go->AddComponent<WinPage>();
    // winBox and loseBox both fill the sheet and hold what differs between the outcomes; parts
    // attached to the sheet itself, such as the level, the bar and homeBt, show for both. nextBt
    // and fuhuo use one place beside homeBt, which works while just one box is active.
    GameObject* win = Stretch("winBox", sheet);
    page->winBox = win;
    Write(win, "titleTF", {0, 310}, {500, 60}, 42, "闯关成功", kRed);
    for (int i = 0; i < 3; ++i) {
        GameObject* s = Rect("star" + std::to_string(i + 1), win,
                             {-150 + 150 * float(i), i == 1 ? 220.f : 200.f}, {110, 110});
        Fill(s, kTrack, "UI/level/star");
        auto* star = s->AddComponent<StarPre>();
        GameObject* lig = Stretch("lig", s);
        Fill(lig, Color::white(), "UI/level/star_light");
        star->lig = RectOf(lig);
        page->star.emplace_back(star);
    }
    page->nextBt = Key(win, "nextBt", {120, -270}, {220, 80}, kGreen, "下一关", 32);
    GameObject* lose = Hidden(Stretch("loseBox", sheet));
    page->loseBox = lose;
    Write(lose, "titleTF", {0, 310}, {500, 60}, 42, "闯关失败", kGrey);
    page->fuhuo = Key(lose, "fuhuo", {120, -270}, {220, 80}, kRed, "复活", 32);
    page->chongwan = Key(lose, "chongwan", {120, -170}, {220, 70}, kGold, "重玩", 30);
    Write(sheet, "levLabel", {-60, 60}, {140, 44}, 28, "等级", kInk);
    page->levTF = Write(sheet, "levTF", {40, 60}, {80, 44}, 34, "", kRed);
    page->jinImg = Bar(sheet, "jinImg", {0, 0}, {440, 28}, kGold);
    page->expTF = Write(sheet, "expTF", {0, -50}, {500, 40}, 24);
    page->homeBt = Key(sheet, "homeBt", {-120, -270}, {220, 80}, kGrey, "返回主页", 30);
    return page;
}

void BuildLevelTools(MyMainPage* page) {
    GameObject* inGame = page->inGame.Get();
    // Without an in-game root nothing is built. page itself must not be null, as it is read before
    // this check.
    if (!inGame) return;
    GameObject* bar = Rect("toolBar", inGame, {0, -560}, {600, 120});
    Fill(bar, {0, 0, 0, 0.4f});
    static const char* const kLabels[] = {"锤子", "炸弹", "重排"};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = Key(bar, "tool" + std::to_string(i + 1), {-200 + 200 * float(i), 0}, {150, 100},
                                kGold, kLabels[i], 26);
        auto* tool = b->gameObject()->AddComponent<ToolPreScript>();
        // The loop index becomes the tool type, so the order of kLabels must match the enum's
        // values 0, 1 and 2.
        tool->type = ToolType(i);
        tool->bt = b;
        GameObject* count = Rect("count", b->gameObject(), {58, 38}, {44, 34});
        Fill(count, kRed);
        tool->numTF = Write(count, "numTF", {0, 0}, {44, 34}, 22, "", Color::white());
        // Lies exactly over count and starts hidden, so the number shows first; switched on, its
        // opaque fill covers the number.
        GameObject* ad = Hidden(Rect("adImg", b->gameObject(), {58, 38}, {44, 34}));
        Fill(ad, kGreen);
        Write(ad, "Text", {0, 0}, {44, 34}, 22, "▶", Color::white());
        tool->adImg = ad;
    }
    GameObject* combo = Rect("lianji", inGame, {0, 200}, {200, 120});
    combo->AddComponent<engine::CanvasGroup>();
    auto* lianji = combo->AddComponent<LianJiScript>();
    lianji->diImg = Fill(Stretch("diImg", combo), Color::white(), "UI/colordi1");
    lianji->topImg = Fill(Rect("topImg", combo, {0, 0}, {180, 100}), Color::white(), "UI/color1");
    lianji->oneImg = Fill(Rect("oneImg", combo, {0, 0}, {60, 80}), Color::white(), "UI/1");
    // two1 and two2 stand side by side at -32 and 32, where they would overlap the centred oneImg,
    // so the pair starts hidden.
    lianji->two1 = Fill(Hidden(Rect("two1", combo, {-32, 0}, {60, 80})), Color::white(), "UI/1");
    lianji->two2 = Fill(Hidden(Rect("two2", combo, {32, 0}, {60, 80})), Color::white(), "UI/0");
}

}  // namespace scene
