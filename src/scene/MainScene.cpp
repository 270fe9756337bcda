/*
 * Builds the main screen as a tree of game objects and connects it to the game. BuildMainPage runs
 * the helpers in turn; each creates part of the tree and stores the widgets the game code needs in
 * fields of MyMainPage. Since children are created from back to front, the order of the build
 * calls is also the drawing order, and moving a call can hide one layer behind another. The other
 * pages are then built beside the main page, and the shared callbacks of the recruit bars are
 * filled in last, with lambdas that look up their pages when called. Two small components made
 * here follow the battle flag and the time scale by polling them every frame.
 */
#include "scene/MainScene.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AccountScene.h"
#include "scene/BattleScene.h"
#include "scene/BonusScene.h"
#include "scene/FeatureScene.h"
#include "scene/Layout.h"
#include "scene/LevelScene.h"
#include "scene/RewardScene.h"
#include "scene/ScreenFit.h"
#include "scene/Widgets.h"
#include "xiake/battle/FightScript.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/BoxsSetting.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/FaceChange.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/board/KjSolScript.h"
#include "xiake/board/KtItemScript.h"
#include "xiake/board/OneRole.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/board/UpPage.h"
#include "xiake/board/ZeroTop.h"
#include "xiake/features/DayFHPage.h"
#include "xiake/features/FHPage.h"
#include "xiake/features/LimitPage.h"
#include "xiake/features/NewPeoPage.h"
#include "xiake/features/PigMoneyUI.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/features/UIBonusPanel.h"
#include "xiake/features/UIMoneyGodPanel.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/UIRoot.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/framework/ui/widgets/ToggleExpGroup.h"
#include "xiake/rewards/CashPanel.h"
#include "xiake/rewards/HBPanel.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/TixianPanel.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/OutPage.h"
#include "xiake/screens/SetPage.h"
#include "xiake/screens/StopPage.h"
#include "xiake/screens/WinPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vector2;

constexpr int kToastOrder = 30;  // above every page, the upper layer included
// A step of 160 leaves gaps of 10 between the cells. Four columns then span 3 * 160 + 150 = 630 of
// the board's 640, and three rows 2 * 160 + 150 = 470 of its 480, so a larger cell or step needs a
// larger board.
constexpr Vector2 kCell{150, 150};
constexpr float kCellStep = 160;

const Color kBg{0.13f, 0.28f, 0.26f, 1};
const Color kField{0.22f, 0.42f, 0.30f, 1};
const Color kTopBar{0.62f, 0.12f, 0.10f, 1};
const Color kGold{0.98f, 0.78f, 0.25f, 1};
const Color kBarBack{0.25f, 0.12f, 0.10f, 1};
const Color kButton{0.85f, 0.38f, 0.12f, 1};
const Color kSide{0.86f, 0.40f, 0.08f, 1};
const Color kBoard{0.36f, 0.24f, 0.14f, 1};
const Color kCellColor{0.93f, 0.85f, 0.66f, 1};
const Color kRecruit{0.42f, 0.22f, 0.55f, 1};
const Color kRecycle{0.75f, 0.15f, 0.15f, 1};
const Color kDark{0.15f, 0.1f, 0.08f, 1};

using layout::Rect;

// Keeps the speed-up button where it can be pressed: in the right-hand column on the main screen, in the
// middle of the battle's top bar while a battle runs (the column slides out of view then). It goes there
// at once: on its way it would pass over the sliding panels, and the board that follows the camera passes
// under every spot lower down.
class BattleSpot : public engine::Component {
  public:
    // The button's own rect. BuildSidePanels sets it together with `home`; as long as it is empty,
    // LateUpdate does nothing.
    Handle<engine::RectTransform> rect;
    // The place on the main screen, as an offset from the right edge and the middle of the parent.
    // It is valid only as long as the button keeps that anchor.
    Vector2 home{};
    // The battle's top bar, anchored to the top of the button's parent (a tall screen moves it down).
    Handle<engine::RectTransform> bar;

    // Polls the fight flag instead of waiting for a signal, so the button also returns home by
    // itself once the flag is cleared. The target is computed anew each frame, so it follows a bar
    // that is moved or a parent that changes size during the battle.
    void LateUpdate() override {
        engine::RectTransform* rt = rect.Get();
        if (!rt) return;
        const Vector2 target = GameManager::Instance().isFight ? Battle(*rt) : home;
        // An exact comparison is enough: the target is either the stored home or the same sum over
        // the same inputs, so an unmoved button compares equal and its position is not written
        // again.
        if (rt->anchoredPosition.x != target.x || rt->anchoredPosition.y != target.y)
            rt->anchoredPosition = target;
    }

  private:
    // The middle of the bar, from the right edge and the middle of the button's parent.
    Vector2 Battle(const engine::RectTransform& rt) const {
        // Without the bar, or without a rect on the parent, there is nothing to measure against,
        // so the button stays at home. The bar is missing until BuildMainPage has created it and
        // set the field.
        const engine::RectTransform* b = bar.Get();
        const auto* parent = rt.gameObject()->parent();
        const auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
        if (!b || !area) return home;
        // Three steps up from the parent's middle: to the bar's anchor, to its pivot, then to its
        // centre. With a parent 1280 high and the bar at anchor 1, offset -170, height 80 and
        // pivot 1, this gives 640 - 170 - 40 = 430. Using sizeDelta as the height is right only
        // because the bar's two anchors are equal; for a stretched bar it would be wrong.
        const float y = (b->anchorMin.y - 0.5f) * area->height() + b->anchoredPosition.y +
                        b->sizeDelta.y * (0.5f - b->pivot.y);
        // The button is anchored to the right edge, so half the width to the left is the middle:
        // -360 in a parent 720 wide.
        return {-area->width() / 2, y};
    }
};

// A badge on the speed-up button while the game runs faster than normal ("×2"): a normal boost leaves its
// bar empty, so without it a press would show nothing.
class SpeedBadge : public engine::Component {
  public:
    // The plate to show or hide. This component sits on the button and not on the plate, so hiding
    // the plate does not stop the polling that has to show it again.
    Handle<engine::GameObject> badge;
    Handle<engine::Text> text;

    void LateUpdate() override {
        const float scale = engine::Time::timeScale();
        // The small margin keeps rounding errors around 1 from showing the badge. A scale of 0, as
        // in a pause, or one below 1 hides it too.
        const bool fast = scale > 1.001f;
        if (engine::GameObject* b = badge.Get(); b && b->activeSelf() != fast) b->SetActive(fast);
        if (engine::Text* t = text.Get(); t && fast) {
            // The multiplication sign takes two bytes in UTF-8, which leaves 13 for the number and
            // its end mark; snprintf cuts off what does not fit.
            char shown[16];
            // Rounds to one decimal, and %g then drops a trailing zero: 2 gives "×2", 1.5 gives
            // "×1.5" and 1.26 gives "×1.3".
            std::snprintf(shown, sizeof shown, "×%g", std::round(double(scale) * 10) / 10);
            // Assigned only on a change, so the text is not set again each frame while the speed
            // stays the same.
            if (t->text != shown) t->text = shown;
        }
    }
};

// A rectangle anchored (and pivoted) at `anchor` of its parent, `pos` from that point.
GameObject* Anchored(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = Rect(name, parent, pos, size);
    auto* rt = go->GetComponent<engine::RectTransform>();
    // With the pivot on the anchor as well, the rectangle lies inside the parent's edge: anchor
    // {0.5, 1} with pos {0, 0} hangs it flush from the top. A caller that wants pos to mean the
    // centre must reset the pivot afterwards, as the side panels do.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    return go;
}

using layout::Stretch;

// Images take no touches unless asked: cells and bars must be the ones the drag's ray hits.
engine::Image* AddImage(GameObject* go, Color color, const std::string& sprite = {}, bool touch = false) {
    // Paint takes the touch flag before the sprite name, the reverse of this function. A string
    // literal converts to bool without an error, so take care with the order when calling Paint
    // directly.
    return widgets::Paint(go, color, touch, sprite);
}

engine::Text* MakeText(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                       const std::string& text, int fontSize, Color color = Color::white()) {
    return widgets::Label(name, parent, centre, size, text, fontSize, color);
}

// Makes a button of an object that already has its image. The image must have been added with
// touch on, as all callers here do, because it is what the ray of a press hits.
engine::Button* AddButton(GameObject* go, engine::Image* img) {
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = img;
    return b;
}

engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                           const std::string& label, Color color, int fontSize = 26,
                           const std::string& sprite = {}) {
    return widgets::Press(name, parent, centre, size, color, label, fontSize, Color::white(), sprite);
}

// The red dot of a button or of its holder.
void RedDot(GameObject* holder, Vector2 at) {
    // Starts hidden, and no pointer to it is returned or stored. Code that wants to show the dot
    // has to reach it through its holder, so the name "red" and its place as a direct child
    // matter.
    GameObject* dot = Rect("red", holder, at, {22, 22});
    AddImage(dot, Color::white(), "UI/common/red_dot");
    dot->SetActive(false);
}

// A feature button with its dot on the button itself.
engine::Button* DotButton(const std::string& name, GameObject* parent, Vector2 centre,
                          const std::string& label, Vector2 size = {120, 62}) {
    // The dot's centre lies 8 inside the top right corner: {52, 23} on the default button of 120 x
    // 62. Being 22 wide, it sticks out of the corner by 3.
    engine::Button* b = MakeButton(name, parent, centre, size, label, kSide);
    RedDot(b->gameObject(), {size.x / 2 - 8, size.y / 2 - 8});
    return b;
}

// A feature button inside a holder that carries the dot (the dot sits under the button's parent).
engine::Button* HeldButton(const std::string& holderName, const std::string& name, GameObject* parent,
                           Vector2 centre, const std::string& label, Vector2 size = {120, 62}) {
    // The holder has the button's size and takes over its position, so the button itself sits at
    // {0, 0}. The dot is created after the button in order to lie on top of it. The caller gets
    // the button; the holder is its parent.
    GameObject* holder = Rect(holderName, parent, centre, size);
    engine::Button* b = MakeButton(name, holder, {0, 0}, size, label, kSide);
    RedDot(holder, {size.x / 2 - 8, size.y / 2 - 8});
    return b;
}

// A horizontal fill bar: its background and the filled image.
engine::Image* FillBar(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                       Color fill) {
    return widgets::FillBar(name, parent, centre, size, kBarBack, fill);
}

// A fighter's UI figure: the skeleton graphic "UiItem" with its face changer.
UiXianPlayer* Figure(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    // The figure component is on the outer rect, while the skeleton graphic and the face changer
    // share a stretched child. A caller can therefore place or scale the outer object, as the
    // recruit bar does, without touching the skeleton.
    GameObject* go = Rect(name, parent, centre, size);
    GameObject* skeleton = Stretch("UiItem", go);
    auto* graphic = skeleton->AddComponent<engine::SkeletonGraphic>();
    auto* change = skeleton->AddComponent<FaceChange>();
    change->templateSkinName = "default";
    auto* figure = go->AddComponent<UiXianPlayer>();
    figure->UiItem = graphic;
    figure->target = change;
    figure->facepables = {{UiXianPlayer::FaceType::Man, "face", "default", "face"}};
    return figure;
}

// The fighter card: the figure and its copy, level text, merge particles.
BotanyBase* Card(const std::string& name, GameObject* parent) {
    // Fills whatever parent it gets, but its children have fixed sizes made for a cell of 150: the
    // level plate spans y -71 to -41, just above the cell's lower edge at -75. The figure is
    // raised by 12 to leave room for it. The plate is created after both figures and so covers
    // their feet.
    GameObject* go = Stretch(name, parent);
    auto* card = go->AddComponent<BotanyBase>();
    card->uiPlayerItem = Figure("uiPlayerItem", go, {0, 12}, {130, 130});
    UiXianPlayer* copy = Figure("copyUiPlayerItem", go, {0, 12}, {130, 130});
    copy->gameObject()->SetActive(false);
    card->copyUiPlayerItem = copy;
    // As wide as the longest line the card shows ("获得N个剑修" on the offers), so that it stays on its back.
    GameObject* lvBack = Rect("lvBack", go, {0, -56}, {136, 30});
    AddImage(lvBack, {0, 0, 0, 0.55f});
    card->LvInfo = MakeText("LvInfo", go, {0, -56}, {136, 30}, "Lv.1", 20);
    GameObject* part = Stretch("hechengPart", go);
    auto* ps = part->AddComponent<engine::ParticleSystem>();
    // The burst must be started from code. With playOnAwake left on, a card could give off merge
    // particles just by being shown; with loop on, they would not end after the half second.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    card->hechengPart = ps;
    return card;
}

// Builds one board cell; index runs from 0 to 11. The children are stacked in the order of
// creation: drag mark, fighter card, the two icon buttons, selection frame. All of them start
// hidden, so a new cell shows only its background.
OneRole* Cell(GameObject* board, int index) {
    // Cells are numbered row by row from the top left. Index 0 is at {-240, 160}; index 5 is row
    // 1, column 1, so {-240 + 160, 160 - 160} = {-80, 0}; index 11 is at {240, -160}.
    const int row = index / 4, col = index % 4;
    const Vector2 centre{-1.5f * kCellStep + kCellStep * float(col), kCellStep - kCellStep * float(row)};
    GameObject* go = Rect("box" + std::to_string(index + 1), board, centre, kCell);
    // The cell's own background takes the touches, while the drag mark and the selection frame let
    // them through, so a ray finds the cell even while it is marked.
    AddImage(go, kCellColor, {}, true);
    auto* cell = go->AddComponent<OneRole>();

    GameObject* drag = Stretch("dragPart", go);
    AddImage(drag, {1, 0.85f, 0.2f, 0.65f});
    drag->SetActive(false);
    cell->dragPart = drag;

    BotanyBase* card = Card("sol", go);
    card->gameObject()->SetActive(false);
    cell->sol = card;

    // While shown, this icon lies over the middle 110 of the cell's 150 and takes touches, so a
    // press there goes to its button and not to the cell. The same holds for "peo" below.
    GameObject* kt = Rect("kt", go, {0, 0}, {110, 110});
    auto* ktItem = kt->AddComponent<KtItemScript>();
    ktItem->hb = AddImage(kt, Color::white(), "turn/icon_hongbao_1", true);
    ktItem->ktBt = AddButton(kt, ktItem->hb.Get());
    ktItem->anim = kt->AddComponent<engine::Animator>();
    kt->SetActive(false);
    cell->kt = kt;
    cell->ktItem = ktItem;

    GameObject* peo = Rect("peo", go, {0, 0}, {110, 110});
    auto* kjItem = peo->AddComponent<KjSolScript>();
    kjItem->kj = AddImage(peo, Color::white(), "NeedLoad/afbb_fcgl_09", true);
    kjItem->kjBt = AddButton(peo, kjItem->kj.Get());
    kjItem->anim = peo->AddComponent<engine::Animator>();
    peo->SetActive(false);
    cell->peo = peo;
    cell->kjItem = kjItem;

    // Extends 5 beyond the cell on each side, half of the gap of 10, so the frames of two
    // neighbouring cells touch but do not overlap.
    GameObject* choose = Rect("choosePart", go, {0, 0}, {kCell.x + 10, kCell.y + 10});
    AddImage(choose, {1, 1, 1, 0.35f});
    choose->SetActive(false);
    cell->choosePart = choose;
    // The key comes from the object's name, which counts from 1, while boxIndex counts from 0: the
    // cell with index 5 has the key "box6". Renaming the object changes the key.
    cell->boxKey = go->name();
    cell->boxIndex = index;
    return cell;
}

// Builds the recruit bar of one kind, filling the parent. The kind must have a value from 1 to 3,
// because value - 1 is the index into the name table and is not checked.
BuySoldierScript* Bar(GameObject* parent, RoleType kind) {
    static const char* const kNames[] = {"招募剑修", "招募雷修", "招募雷修"};
    const int k = int(kind) - 1;
    GameObject* go = Stretch("buy" + std::to_string(int(kind)), parent);
    engine::Image* back = AddImage(go, kRecruit, {}, true);
    auto* bar = go->AddComponent<BuySoldierScript>();
    bar->type = kind;
    bar->buyBt = AddButton(go, back);

    GameObject* normal = Stretch("normal", go);
    bar->normal = normal;
    // The icon frame: the target of the fighter fly-ins.
    bar->soldierIcon = AddImage(Rect("soldierIcon", normal, {-170, 4}, {112, 112}), {1, 1, 1, 0.2f});
    // At scale 0.2 on a rect five times the icon: the arrival pulse of the fighter fly-ins ends at 0.2, and
    // the flying copies start from a tenth of the figure.
    bar->uiPlayItem = Figure("uiPlayItem", normal, {-170, 4}, {550, 550});
    // 550 * 0.2 = 110, so the scaled figure just fits the icon frame of 112. Change the rect and
    // the scale together.
    bar->uiPlayItem->gameObject()->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    GameObject* lvBack = Rect("levBack", normal, {-130, -40}, {40, 32});
    AddImage(lvBack, kGold);
    bar->LevTF = MakeText("LevTF", normal, {-130, -40}, {40, 32}, "1", 22, kDark);
    MakeText("title", normal, {50, 34}, {300, 40}, kNames[k], 30);
    bar->hasTF = MakeText("hasTF", normal, {50, -4}, {300, 36}, "0/0", 26, kGold);
    bar->proImg = FillBar("proImg", normal, {50, -40}, {260, 16}, kGold);

    // The second face of the bar, covering the normal one when shown. It takes no touches of its
    // own, so a ray at it still reaches the bar's background, which does.
    GameObject* recovery = Stretch("recovery", go);
    AddImage(recovery, kRecycle);
    MakeText("recycleTF", recovery, {0, 0}, {440, 60}, "拖到这里回收", 34);
    recovery->SetActive(false);
    bar->recovery = recovery;
    return bar;
}

// Builds one tab. As in Bar, the kind must be 1 to 3 to stay inside the label table. The toggles
// exclude each other through the group they are given here.
ZeroTop* Tab(GameObject* parent, ToggleExpGroup* group, RoleType kind, float x) {
    static const char* const kLabels[] = {"剑修·车", "雷修·坦", "雷修·飞"};
    const int k = int(kind) - 1;
    GameObject* go = Rect("top" + std::to_string(int(kind)), parent, {x, 0}, {180, 76});
    // Tabs other than Car's start with the sprite variant for a locked tab. The mark of the chosen
    // tab below passes false and so gets the coloured one.
    AddImage(go, Color::white(), "NeedLoad/" + std::string(ZeroTop::SpriteName(kind, kind != RoleType::Car)),
             true);
    auto* toggle = go->AddComponent<ToggleExp>();
    toggle->m_Group = group;
    // The chosen tab: a little larger, in the kind's own colours (a tint would grey them like a locked
    // tab's), underlined in gold.
    GameObject* hig = Rect("hig", go, {0, 0}, {190, 84});
    engine::Image* mark =
        AddImage(hig, Color::white(), "NeedLoad/" + std::string(ZeroTop::SpriteName(kind, false)));
    toggle->graphic = mark;
    // A child of the mark, so the underline appears and disappears with it.
    AddImage(Rect("line", hig, {0, -36}, {150, 6}), kGold);
    hig->SetActive(false);
    // Created after the mark, which is larger than the tab and would otherwise cover the text.
    MakeText("label", go, {0, 0}, {180, 76}, kLabels[k], 28, kDark);
    auto* tab = go->AddComponent<ZeroTop>();
    tab->type = kind;
    return tab;
}

// A page without anything on screen (its behaviour runs without showing).
template <class T>
T* PlainPage(GameObject* parent, const std::string& objectName) {
    return Stretch(objectName, parent)->AddComponent<T>();
}

// Connects a button to a method of the page. The listener keeps a handle and not the raw pointer,
// so a click after the page is gone does nothing. An empty button handle is passed over silently,
// leaving that button without action.
void OnClick(const Handle<engine::Button>& b, MyMainPage* page, void (MyMainPage::*fn)()) {
    if (engine::Button* button = b.Get()) {
        Handle<MyMainPage> self(page);
        button->onClick.AddListener(page, [self, fn] {
            if (MyMainPage* p = self.Get()) (p->*fn)();
        });
    }
}

template <class T>
void OpensPage(const Handle<engine::Button>& b) {
    // The page is looked up by its type at the moment of the click. That is why BuildMainPage can
    // wire these buttons before the pages they open have been built.
    if (engine::Button* button = b.Get()) button->onClick.AddListener(button, [] { UIManager::Show<T>(); });
}

void BuildTopBar(GameObject* mainGame, MyMainPage* page) {
    GameObject* bar = Anchored("topBox", mainGame, {0.5f, 1}, {0, 0}, {720, 170});
    AddImage(bar, kTopBar);
    page->topBox = bar->GetComponent<engine::RectTransform>();

    page->touxiangBt = MakeButton("touxiangBt", bar, {-300, 22}, {100, 100}, "", kGold);
    page->touXiang = AddImage(Rect("touXiang", page->touxiangBt->gameObject(), {0, 0}, {88, 88}),
                              Color::white(), "touxiang");
    page->setBt = MakeButton("setBt", bar, {-300, -58}, {96, 36}, "设置", kButton, 20);
    // Shares its spot with setBt and starts hidden. Code that shows one of the two has to hide the
    // other, or the later one, stopBt, covers it.
    page->stopBt = MakeButton("stopBt", bar, {-300, -58}, {96, 36}, "暂停", kButton, 20);
    page->stopBt->gameObject()->SetActive(false);

    page->level = MakeText("level", bar, {-150, 48}, {200, 46}, "第1关", 34);
    page->levelTF = MakeText("levelTF", bar, {-150, 8}, {200, 36}, "Lv.1", 28, kGold);
    page->levImg = FillBar("levImg", bar, {-150, -24}, {170, 14}, kGold);
    page->LevTF = MakeText("LevTF", bar, {-150, -54}, {250, 30}, "", 20);

    MakeText("hbTitle", bar, {90, 50}, {220, 32}, "提现进度", 24);
    page->hbProgress = FillBar("hbProgress", bar, {90, 14}, {220, 30}, {0.95f, 0.3f, 0.2f, 1});
    page->hbBiTF = MakeText("hbBiTF", bar, {90, 14}, {220, 30}, "0.00%", 22);
    page->tiBt = DotButton("tiBt", bar, {100, -44}, "去提现", {140, 50});
    // No field of the page holds this button, so its click is wired here and not with the others
    // in BuildMainPage. The same goes for dayTaskBt below.
    engine::Button* coin = MakeButton("coinTiBt", bar, {-20, -44}, {84, 40}, "红包币", kButton, 18);
    OnClick(coin, page, &MyMainPage::TiBtOnClick);

    page->linBt = DotButton("linBt", bar, {272, 36}, "分红", {120, 50});
    page->fenHongTF = MakeText("fenHongTF", bar, {272, -20}, {150, 36}, "0元", 26, kGold);
    page->xianTF = MakeText("xianTF", bar, {272, -52}, {150, 28}, "", 18);
    // dayTaskBt is laid over nearly the same spot, so this line would be covered by the button if
    // it were shown along with it.
    page->xianTF->gameObject()->SetActive(false);
    engine::Button* dayTask = MakeButton("dayTaskBt", bar, {272, -58}, {130, 34}, "分红任务", kButton, 18);
    OnClick(dayTask, page, &MyMainPage::TaskBtOnClick);
}

void BuildSidePanels(GameObject* mainGame, MyMainPage* page) {
    GameObject* left = Anchored("leftBox", mainGame, {0, 0.5f}, {98, 275}, {150, 370});
    // Anchored put the pivot on the left edge. Moved to the centre, x = 98 means the middle of the
    // panel, which then spans 23 to 173 from the screen's edge instead of 98 to 248. The right
    // panel does the same and spans 10 to 140 from its edge.
    left->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    page->leftBox = left->GetComponent<engine::RectTransform>();
    // The buttons of both columns are 74 apart and 62 high, leaving gaps of 12. Five of them reach
    // from -179 to 179 in a panel of 370, so there is no room for a sixth at this step.
    page->signBt = HeldButton("signBox", "signBt", left, {0, 148}, "签到");
    page->turnBt = DotButton("turnBt", left, {0, 74}, "转盘");
    page->taskBt = HeldButton("taskBox", "taskBt", left, {0, 0}, "任务");
    page->newBt = DotButton("newBt", left, {0, -74}, "新人");
    page->diUpBt = MakeButton("diUpBt", left, {0, -148}, {120, 62}, "升级礼", kSide);
    GameObject* upPart = Rect("UpPart", page->diUpBt->gameObject(), {46, 22}, {26, 26});
    AddImage(upPart, Color::white(), "UI/main/effect_ready");
    upPart->SetActive(false);
    page->UpPart = upPart;

    GameObject* right = Anchored("rightBox", mainGame, {1, 0.5f}, {-75, 275}, {130, 370});
    right->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    page->rightBox = right->GetComponent<engine::RectTransform>();
    page->upBt = DotButton("upBt", right, {0, 148}, "升级");
    page->yinBt = HeldButton("yinBox", "yinBt", right, {0, 74}, "财神");
    page->cqzBt = HeldButton("cqzBox", "cqzBt", right, {0, 0}, "存钱罐");
    page->onLineBt = MakeButton("onLineBt", right, {0, -74}, {120, 62}, "在线", kSide);
    GameObject* linePart = Rect("linePart", page->onLineBt->gameObject(), {46, 22}, {26, 26});
    AddImage(linePart, Color::white(), "UI/main/effect_ready");
    linePart->SetActive(false);
    page->linePart = linePart;
    // Not in the column: a battle needs it.
    page->jiaBt = MakeButton("jiaBt", mainGame, {-75, 275 - 148}, {120, 62}, "加速", kSide);
    // At home the button fills the right column's free fifth slot: x is -75 like the panel's, and
    // y is 275 - 148 = 127. The anchor moves to the right edge to match, while the pivot stays in
    // the centre.
    auto* jia = page->jiaBt->gameObject()->GetComponent<engine::RectTransform>();
    jia->anchorMin = jia->anchorMax = {1, 0.5f};
    auto* spot = page->jiaBt->gameObject()->AddComponent<BattleSpot>();
    spot->rect = jia;
    // Read after the anchor has been changed, since both this offset and the one Battle computes
    // count from the right edge and the middle.
    spot->home = jia->anchoredPosition;
    page->jiaPro = FillBar("jiaPro", page->jiaBt->gameObject(), {0, -26}, {104, 8}, kGold);
    page->jiaPro->SetFillAmount(0);
    auto* fast = page->jiaBt->gameObject()->AddComponent<SpeedBadge>();
    // On the button's top right corner, clear of the button above it.
    GameObject* badge = Rect("speedBadge", page->jiaBt->gameObject(), {46, 22}, {50, 28});
    AddImage(badge, kGold);
    fast->text = MakeText("speedTF", badge, {0, 0}, {50, 28}, "", 20, kDark);
    fast->badge = badge;
    badge->SetActive(false);
}

void BuildFightButton(GameObject* mainGame, MyMainPage* page) {
    GameObject* go = Rect("fightBt", mainGame, {0, 128}, {240, 84});
    auto* fight = go->AddComponent<FightScript>();
    fight->fightBt = AddButton(go, AddImage(go, {0.85f, 0.18f, 0.12f, 1}, {}, true));
    GameObject* fly = Rect("fly", go, {-96, 0}, {56, 56});
    AddImage(fly, Color::white(), "UI/main/icon_fight");
    fight->fly = fly;
    MakeText("Text", go, {12, 12}, {200, 44}, "出  战", 34);
    fight->numTF = MakeText("numTF", go, {12, -24}, {200, 28}, "0/0", 22, {1, 0.9f, 0.55f, 1});
    GameObject* badge = Rect("startImg", go, {100, 34}, {60, 34});
    AddImage(badge, kGold);
    MakeText("Text", badge, {0, 0}, {60, 34}, "就绪", 18, kDark);
    fight->startImg = badge;
    // A child of mainGame and not of the button, so it keeps its place if the button moves or is
    // hidden. It spans y 174 to 210, just above the button's top at 170.
    fight->needTF = MakeText("needTF", mainGame, {0, 192}, {460, 36}, "", 26);
    page->fightBt = fight;
}

// Builds the tabs, the board and the recruit bars. `cells` is filled for the caller, which passes
// it on to the guide.
void BuildBoard(GameObject* mainGame, MyMainPage* page, std::array<OneRole*, 12>& cells) {
    GameObject* tabs = Rect("tops", mainGame, {0, 42}, {600, 80});
    auto* group = tabs->AddComponent<ToggleExpGroup>();
    const float tabX[] = {-200, 0, 200};
    // Pushed in the order of the kinds, so the entry at index i belongs to kind i + 1. The bars
    // below follow the same rule.
    for (int k = 1; k <= 3; ++k) page->tops.emplace_back(Tab(tabs, group, RoleType(k), tabX[k - 1]));

    GameObject* back = Rect("boardBg", mainGame, {0, -240}, {660, 500});
    AddImage(back, kBoard);
    GameObject* board = Rect("BoxsSetting", mainGame, {0, -240}, {640, 480});
    board->AddComponent<BoxsSetting>();
    for (int i = 0; i < 12; ++i) cells[size_t(i)] = Cell(board, i);

    GameObject* bars = Rect("buys", mainGame, {-60, -562}, {480, 130});
    // The three bars fill the same holder, one over the other, so just one may be active at a
    // time; at the start it is that of kind 1. It must also stay first in the list, because the
    // refill flight takes its target from the front entry.
    for (int k = 1; k <= 3; ++k) {
        BuySoldierScript* bar = Bar(bars, RoleType(k));
        if (k != 1) bar->gameObject()->SetActive(false);
        page->buys.emplace_back(bar);
    }

    page->autoHeBt =
        MakeButton("autoHeBt", mainGame, {290, -562}, {116, 116}, "自动合成", {0.2f, 0.55f, 0.85f, 1}, 24);
    GameObject* autoBox = Rect("autoBox", page->autoHeBt->gameObject(), {0, -40}, {104, 30});
    AddImage(autoBox, {0, 0, 0, 0.6f});
    page->autoTF = MakeText("autoTF", autoBox, {0, 0}, {104, 30}, "00:00", 22, kGold);
    autoBox->SetActive(false);
    page->autoBox = autoBox;
}

// Creates the card that follows the finger. It waits at x = -1000, well outside the canvas whose
// left edge is at -360, and outBox marks the same spot. As the last object built into mainGame, it
// is drawn over the board and the reward layer.
void BuildDragGhost(GameObject* mainGame, MyMainPage* page) {
    GameObject* out = Rect("outBox", mainGame, {-1000, 0}, {10, 10});
    page->outBox = out;
    GameObject* ghost = Rect("move", mainGame, {-1000, 0}, kCell);
    page->move = ghost->GetComponent<engine::RectTransform>();
    page->moveBase = Card("moveBase", ghost);
}

engine::Image* BuildToast(GameObject* parent, MyMainPage* page) {
    GameObject* box = Rect("tiBox", parent, {0, -50}, {560, 84});
    // A canvas with its own sorting order lifts the toast above the pages whatever its place among
    // the siblings, so pages opened later do not cover it.
    auto* canvas = box->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kToastOrder;
    // Nearly opaque: what lies under the toast must not show through its text.
    engine::Image* img = AddImage(box, {0.1f, 0.08f, 0.08f, 0.94f});
    page->tipTF = MakeText("tipTF", box, {0, 0}, {540, 76}, "", 30);
    box->SetActive(false);
    page->tiBox = img;
    return img;
}

// Builds the other pages as siblings of the main page, in drawing order, and lists them for
// registration. The list does not own them; they belong to the tree under parent.
void BuildPendingPages(GameObject* parent, MyMainPage* page, const std::array<OneRole*, 12>& cells,
                       std::vector<UIBase*>& pages) {
    pages.push_back(BuildSignPanel(parent));
    pages.push_back(BuildTurntablePanel(parent));
    pages.push_back(BuildTaskPanel(parent));
    pages.push_back(BuildBonusPanel(parent));
    pages.push_back(BuildMoneyGodPanel(parent));
    pages.push_back(BuildPigMoneyPage(parent));
    pages.push_back(BuildLimitPage(parent));
    UIRedPanel* withdraw = BuildRedPanel(parent);
    pages.push_back(withdraw);
    pages.push_back(BuildTixianPanel(parent));
    pages.push_back(BuildUpTiPage(parent));
    pages.push_back(BuildFHPage(parent));
    pages.push_back(BuildDayFHPage(parent));
    pages.push_back(BuildNewPeoPage(parent));
    pages.push_back(BuildSetPage(parent));
    pages.push_back(BuildOutPage(parent));
    pages.push_back(BuildStopPage(parent));
    pages.push_back(BuildWinPage(parent));
    pages.push_back(BuildHBPanel(parent));
    pages.push_back(BuildCashPanel(parent));
    pages.push_back(BuildGetPeoPage(parent));
    pages.push_back(BuildUpPage(parent));
    pages.push_back(BuildNewHBPage(parent));
    // Comes last because it needs the finished main page, the cells and the withdraw page it is
    // linked to. As the last sibling among the pages it also lies over them.
    UIGuidePanel* guide = BuildGuidePanel(parent, page, cells);
    LinkWithdrawGuide(guide, withdraw);
    pages.push_back(guide);
}
}  // namespace

// Builds the whole screen under parent, which should carry the UIRoot that gets the other pages.
// The steps depend on each other: many helpers read fields of the page or objects that an earlier
// step has set.
MyMainPage* BuildMainPage(GameObject* parent) {
    GameObject* go = Stretch("mainPage", parent);
    auto* page = go->AddComponent<MyMainPage>();
    page->type = UIType::Normal;

    GameObject* mainGame = Stretch("mainGame", go);
    page->mainGame = mainGame;
    AddImage(mainGame, kBg);
    GameObject* zhu = Rect("zhu", mainGame, {0, 262}, {720, 400});
    AddImage(zhu, kField);
    page->zhu = zhu;
    GameObject* xianshi = Stretch("xianshi", zhu);
    page->xianshi = xianshi;
    // The camp's fighters are seen through a window between the side panels, above the fight button and
    // below the top bar: the frame around it hides them elsewhere, so that none walks over the panels,
    // the fight button or its text. The frame goes while a battle runs (see LinkBattleView).
    GameObject* frame = Stretch("campFrame", mainGame);
    const Color ground{0.20f, 0.40f, 0.28f, 1};  // the world's ground around the camp
    // With the mainGame area 720 x 1280, the three boxes leave a window from x -202 to 226 and
    // from y 210 up to the top bar's lower edge at 640 - 170 = 470. The bottom box spans y 86 to
    // 210, exactly behind the fight button and the line above it.
    widgets::Box("left", frame, {-281, 278}, {158, 384}, ground);
    widgets::Box("right", frame, {293, 278}, {134, 384}, ground);
    widgets::Box("bottom", frame, {0, 148}, {720, 124}, ground);
    // The camp's name hangs from the top bar on a plaque of its own.
    GameObject* taoHua = Rect("taoHua", mainGame, {0, 448}, {180, 44});
    AddImage(taoHua, {0.36f, 0.24f, 0.14f, 1});
    MakeText("Text", taoHua, {0, 0}, {180, 44}, "侠客营地", 28, Color::white());
    page->taoHua = taoHua;

    BuildTopBar(mainGame, page);
    BuildSidePanels(mainGame, page);
    BuildFightButton(mainGame, page);
    std::array<OneRole*, 12> cells{};
    BuildBoard(mainGame, page, cells);
    BuildBonusIcons(mainGame);

    // Starts 170 below the top edge, right under topBox, which is 170 high. BattleSpot measures
    // this bar to place the speed-up button, so its position and height can be changed here alone.
    GameObject* fTop = Anchored("fTopBox", mainGame, {0.5f, 1}, {0, -170}, {720, 80});
    AddImage(fTop, {0, 0, 0, 0.5f});
    page->touBt = MakeButton("touBt", fTop, {280, 0}, {120, 56}, "放弃", kButton);
    fTop->SetActive(false);
    page->fTopBox = fTop;
    GameObject* fDi = Anchored("fDiBox", mainGame, {0.5f, 0}, {0, 0}, {720, 120});
    AddImage(fDi, {0, 0, 0, 0.5f});
    fDi->SetActive(false);
    page->fDiBox = fDi;
    // Over the battle's bars: it stands on the middle of the top one during a battle.
    page->jiaBt->gameObject()->SetSiblingIndex(fDi->siblingIndex() + 1);
    // BuildSidePanels could not set this, because the bar did not exist yet. The overlays created
    // from here on still lie above the button.
    page->jiaBt->gameObject()->GetComponent<BattleSpot>()->bar = fTop->GetComponent<engine::RectTransform>();

    GameObject* effect = Stretch("effect", mainGame);
    effect->SetActive(false);
    page->effect = effect;
    GameObject* mask = Stretch("zhaMask", mainGame);
    // Dims the screen but takes no touches, so it does not block presses on what lies beneath.
    AddImage(mask, {0, 0, 0, 0.5f});
    mask->SetActive(false);
    page->zhaMask = mask;
    page->top = BuildRewardLayer(mainGame, page);
    BuildDragGhost(mainGame, page);

    GameObject* inGame = Stretch("inGame", go);
    page->root = Stretch("root", inGame);
    inGame->SetActive(false);
    page->inGame = inGame;
    // Gets just the page and finds its parent object there, so inGame must be stored before this
    // call.
    BuildLevelTools(page);

    // Buttons whose pages the scene opens.
    OnClick(page->setBt, page, &MyMainPage::SetBtOnClick);
    OnClick(page->stopBt, page, &MyMainPage::StopBtOnClick);
    // The withdraw button opens the tier withdraw page whose red dot it carries; the coin cash-out list and
    // the dividend tasks have buttons of their own, beside the dividend figure.
    OpensPage<UIRedPanel>(page->tiBt);
    OnClick(page->linBt, page, &MyMainPage::LinBtOnClick);
    OnClick(page->upBt, page, &MyMainPage::UpBtOnClick);
    OpensPage<UITaskPanel>(page->taskBt);
    OnClick(page->newBt, page, &MyMainPage::NewBtOnClick);
    OpensPage<UIMoneyGodPanel>(page->yinBt);
    OpensPage<PigMoneyUI>(page->cqzBt);

    std::vector<UIBase*> pages;
    BuildPendingPages(parent, page, cells, pages);
    BuildToast(parent, page);
    // Without a UIRoot on the parent the pages exist but are not registered. The main page itself
    // is not in this list.
    if (auto* root = parent->GetComponent<UIRoot>())
        for (UIBase* p : pages) root->m_AllUIs.emplace_back(p);
    LinkRecruitBars();
    LinkBattleView(page);
    // Comes after all parts of the page are in place, so that the fitting finds the complete
    // layout.
    FitMainPageToTallScreens(go, page);
    return page;
}

// Makes the card builder available outside this source file, where the unnamed namespace hides
// Card itself.
BotanyBase* BuildCard(const std::string& name, GameObject* parent) {
    return Card(name, parent);
}

// Fills in the callbacks through which the recruit bars reach the page and the offers. The links
// are shared by the bars, so calling this again replaces the old callbacks and does not add to
// them.
void LinkRecruitBars() {
    BuySoldierScript::Links& links = BuySoldierScript::links();
    // Captures nothing and asks GameManager on each call. The callbacks therefore hold no pointer
    // that could outlive the page, and they may be set before mainPage is.
    auto page = [] { return GameManager::Instance().mainPage.Get(); };
    links.addBoxDeal = [page](const std::string& key, const OneRoleData& o, RoleType r) {
        if (MyMainPage* p = page()) p->AddBoxDeal(key, o, r);
    };
    // If the offer page is not found, neither callback runs: the player gets no fighters, and the
    // caller is not told.
    links.showRefillOffer = [](const ArmsConfig& curC, std::function<void()> grant,
                               std::function<void()> extra) {
        if (GetPeoPage* offer = UIManager::GetBase<GetPeoPage>())
            offer->ShowDialog(curC, std::move(grant), GetPeoType::AddPeo, 0, std::move(extra), 0);
    };
    links.showUpOffer = [](const ArmsConfig& curC, const ArmsConfig& newC,
                           std::function<void(const ArmsConfig&)> place) {
        if (UpPage* offer = UIManager::GetBase<UpPage>()) offer->ShowDialog(curC, newC, std::move(place));
    };
    // Without a page or a fight button the answer is false, the same as for a squad that takes no
    // more fighters.
    links.squadNeedsFighters = [page] {
        MyMainPage* p = page();
        return p && p->fightBt && p->fightBt->canAdd;
    };
    // The two halves are checked separately, so a missing guide page does not keep the main page's
    // step from running.
    links.levelOneGuide = [page] {
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->DealHideCall();
        if (MyMainPage* p = page()) p->OneLevelGui();
    };
    // Returns nothing if the page, its reward layer or the bars are missing, so the caller must be
    // ready to go on without a flight.
    links.refillFlight = [page]() -> std::optional<BuySoldierScript::FigureFlight> {
        MyMainPage* p = page();
        if (!p || !p->top || p->buys.empty()) return std::nullopt;
        BuySoldierScript::FigureFlight f;
        f.layer = p->top.Get();
        GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
        // If no offer page or no current card is found, the face and the start point keep their
        // defaults, but the flight is still returned with its layer and target.
        if (BotanyBase* card = offer ? offer->curItem.Get() : nullptr) {
            f.face = card->uiPlayerItem;
            const engine::Vector3 at = card->gameObject()->transform().position();
            f.cardScreenPoint = {at.x, at.y};
        }
        // The first bar's figure can stand for the others: the bars fill the same holder and place
        // their figure at the same offset, so the target is right whichever of them is showing.
        if (BuySoldierScript* first = p->buys.front().Get())
            if (UiXianPlayer* figure = first->uiPlayItem.Get())
                f.target = figure->gameObject()->transform().position();
        return f;
    };
}

}  // namespace scene
