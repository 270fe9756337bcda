/*
 * Assembles three reward pieces out of plain rectangles, images and labels: the red-envelope
 * popup, the coin fly-in layer and the tutorial overlay. Each builder creates the objects, adds
 * the owning component and stores the children in that component's fields, which is how the page
 * logic reaches them later. The popup stands on its own, while the fly-in layer and the overlay
 * take their targets from an already filled MyMainPage, so the main screen's widgets have to exist
 * first. Draw order follows creation order among siblings, so moving a line can hide a widget
 * behind another.
 */
#include "scene/RewardScene.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/Widgets.h"
#include "xiake/battle/FightScript.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/OneRole.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/framework/ui/GuideView.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MyMainPage.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using layout::Rect;
using layout::Stretch;

const Color kEnvelope{0.86f, 0.15f, 0.12f, 1};
const Color kOpened{0.8f, 0.14f, 0.1f, 1};
const Color kGold{0.99f, 0.8f, 0.3f, 1};
const Color kCream{1.0f, 0.95f, 0.8f, 1};
const Color kBrown{0.45f, 0.12f, 0.05f, 1};
const Color kGrey{0.55f, 0.5f, 0.48f, 1};
// Darkness of the tutorial mask's four bands; the popup dims with its own kBackdropAlpha instead.
const Color kShade{0, 0, 0, 0.7f};

using widgets::Label;
using widgets::Paint;
using widgets::Press;

// A null object, or one without a RectTransform, gives null instead of failing, so optional
// targets can be passed straight through.
engine::RectTransform* RectOf(const GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}
// Same lookup for a component held by handle: an empty handle gives null, otherwise the
// component's object goes to the overload above.
template <class T>
engine::RectTransform* RectOf(const Handle<T>& c) {
    return c ? RectOf(c->gameObject()) : nullptr;
}

// Fills the closed envelope's fields on `hb`. The plain group and the cash group both stretch over
// "one" and their buttons overlap (kaiBt covers y -170 to 50, adHbBt -165 to -55), so they are
// alternatives. Both are left active here.
void BuildClosed(GameObject* page, NewHBPage* hb) {
    GameObject* one = Rect("one", page, {0, 20}, {560, 820});
    hb->one = one;
    hb->hongImg2 = Paint(Stretch("hongImg2", one), kEnvelope);
    // Sits on the envelope's upper edge: half of 820 is 410, and a 100 high strip centred at 460
    // covers 410 to 510.
    GameObject* top = Rect("topImg", one, {0, 460}, {440, 100});
    hb->topImg = Paint(top, Color::white());
    hb->typeImg = Paint(Rect("typeImg", one, {0, 250}, {320, 120}), kCream);
    // Flush with the envelope's top right corner: 245 + 35 = 280 is half the width and 375 + 35 =
    // 410 half the height. Resizing "one" means moving this button too.
    hb->closeBt = Press("closeBt", one, {245, 375}, {70, 70}, {0, 0, 0, 0.35f}, "×", 44, Color::white());

    GameObject* nor = Stretch("nor", one);
    hb->nor = nor;
    hb->kaiBt = Press("kaiBt", nor, {0, -60}, {220, 220}, kGold, "開", 96, kBrown);

    GameObject* cash = Stretch("hb", one);
    hb->hb = cash;
    // Shares its rectangle with norDi, so the two serve as alternative backgrounds. Both come
    // before the texts and buttons of the group, which therefore draw over them.
    GameObject* deng = Rect("dengDi", cash, {0, -40}, {500, 420});
    Paint(deng, {1, 0.85f, 0.4f, 0.18f});
    Label("dengTF", deng, {0, 185}, {480, 40}, "新人首个红包 · 奖励翻倍", 26, kCream);
    hb->dengDi = deng;
    hb->norDi = Paint(Rect("norDi", cash, {0, -40}, {500, 420}), {1, 1, 1, 0.1f})->gameObject();
    GameObject* openhb = Rect("openhb", cash, {0, 110}, {460, 60});
    Label("Text", openhb, {0, 0}, {460, 60}, "恭喜获得现金红包", 34, kCream);
    hb->openhb = openhb;
    hb->hbTF = Label("hbTF", cash, {0, 40}, {460, 56}, "", 30, kGold);
    // The button's own label stays empty because its caption is the separate adhbTF, set 20 to the
    // right beside the play icon.
    engine::Button* open = Press("adHbBt", cash, {0, -110}, {380, 110}, kGold, "", 0, kBrown);
    hb->adHbBt = open;
    hb->adhbTF = Label("adhbTF", open->gameObject(), {20, 0}, {320, 100}, "", 30, kBrown);
    GameObject* video = Rect("adImg", open->gameObject(), {-150, 0}, {56, 44});
    hb->adImg = Paint(video, kBrown);
    Label("Text", video, {0, 0}, {56, 44}, "▶", 28, kGold);
    // Overhangs the 380 x 110 button's top right corner: it reaches x 213 against 190 and y 68
    // against 55.
    GameObject* badge = Rect("douImg", open->gameObject(), {165, 48}, {96, 40});
    hb->douImg = Paint(badge, {0.95f, 0.1f, 0.1f, 1});
    Label("Text", badge, {0, 0}, {96, 40}, "翻倍", 24, Color::white());
    hb->zhiHbBt = Press("zhiHbBt", cash, {0, -245}, {240, 60}, {0, 0, 0, 0.25f}, "放弃", 28, kCream);
}

// Fills the opened envelope's fields on `hb`. The amounts are created with empty text. biNum and
// the cash box hbBox take up the same part of moveRoot, so they too are alternatives, and a change
// to one's position should be checked against the other's.
void BuildOpened(GameObject* page, NewHBPage* hb) {
    GameObject* two = Stretch("two", page);
    hb->two = two;
    // Down to below the plain collect, so that nothing under the popup shows through that button.
    Paint(Rect("bg", two, {0, -10}, {580, 960}), kOpened);
    hb->openTypeImg = Paint(Rect("openTypeImg", two, {0, -144}, {300, 60}), kCream);

    GameObject* move = Rect("moveRoot", two, {0, -170}, {540, 300});
    hb->moveRoot = move;
    hb->biNum = Label("biNum", move, {0, 60}, {520, 100}, "", 64, kGold);
    GameObject* box = Rect("hbBox", move, {0, 20}, {520, 260});
    hb->hbBox = box;
    hb->biTF = Label("biTF", box, {0, 95}, {500, 80}, "", 60, kGold);
    hb->curHbTF = Label("curHbTF", box, {0, 35}, {500, 40}, "", 26, kCream);
    // The percentage beside the bar, on the envelope: over the bar it would stand on gold and on the dark
    // track by turns.
    GameObject* barBack = Rect("proImgBg", box, {-60, -15}, {360, 30});
    Paint(barBack, {0.35f, 0.05f, 0.05f, 1});
    engine::Image* bar = Paint(Stretch("proImg", barBack), kGold);
    // Filled from the left edge, so progress is shown by the fill amount alone and the image keeps
    // the size of its track.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = engine::Image::Left;
    hb->proImg = bar;
    // Starts where the track ends: the track covers x -240 to 120 and this label 120 to 250.
    hb->hbProTF = Label("hbProTF", box, {185, -15}, {130, 30}, "", 24, kCream);
    hb->addHbTF = Label("addHbTF", box, {0, -60}, {500, 40}, "", 28, kGold);
    hb->kuaTF = Label("kuaTF", move, {0, -125}, {520, 60}, "", 22, Color::white());

    hb->zhiBt1 = Press("zhiBt1", two, {0, -300}, {320, 100}, kGold, "领取", 40, kBrown);
    // Same centre as zhiBt1 and created after it, so with both active this wider button would
    // cover the other. The page has to show one of them at a time.
    engine::Button* twice = Press("adBt", two, {0, -300}, {360, 100}, kGold, "", 0, kBrown);
    hb->adBt = twice;
    hb->adTF = Label("adTF", twice->gameObject(), {0, 0}, {340, 100}, "", 30, kBrown);
    hb->zhiBt = Press("zhiBt", two, {0, -410}, {240, 60}, {0, 0, 0, 0.25f}, "直接领取", 28, kCream);
    // Fits the corner of "bg", not of "two": 255 + 35 = 290 is half of 580, and 430 + 35 = 465
    // lies just under its top edge at 470.
    hb->btn_Cancel =
        Press("btn_Cancel", two, {255, 430}, {70, 70}, {0, 0, 0, 0.35f}, "×", 44, Color::white());
}

// The two views every showing hides (nothing in the game shows them).
void BuildHiddenViews(GameObject* page, NewHBPage* hb) {
    GameObject* po = Stretch("po", page);
    hb->poClo = Press("poClo", po, {250, 380}, {70, 70}, kGrey, "×", 44, Color::white());
    hb->poGet = Press("poGet", po, {0, -300}, {300, 90}, kGold, "领取", 36, kBrown);
    // Switched off only after the children are in place; the fields stay valid while the view is
    // inactive.
    po->SetActive(false);
    hb->po = po;
    GameObject* hand = Stretch("hand", page);
    hb->handClo = Press("handClo", hand, {250, 380}, {70, 70}, kGrey, "×", 44, Color::white());
    hb->handGet = Press("handGet", hand, {0, -300}, {300, 90}, kGold, "领取", 36, kBrown);
    hand->SetActive(false);
    hb->hand = hand;
}

// Registers factories under the path made of "Prefabs/", the folder and the name. Nothing is
// created here: each call of a factory builds a fresh object under the parent it is given.
void RegisterFlyInTemplates() {
    engine::Resources::RegisterTemplate(
        std::string("Prefabs/") + GoldAnim::kCoinFolder + GoldAnim::kCoin, [](GameObject* parent) {
            GameObject* coin = Rect(GoldAnim::kCoin, parent, {0, 0}, {56, 56});
            Paint(coin, Color::white())->sprite = "turn/icon_hongbao_1";
            return coin;
        });
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + GoldAnim::kHitFolder + GoldAnim::kHit,
                                        [](GameObject* parent) {
                                            GameObject* hit = Rect(GoldAnim::kHit, parent, {0, 0}, {64, 64});
                                            Paint(hit, {1, 0.95f, 0.6f, 0.3f});
                                            auto* ps = hit->AddComponent<engine::ParticleSystem>();
                                            // One burst per arrival: without this the effect would
                                            // repeat for as long as the object lives.
                                            ps->loop = false;
                                            ps->duration = 0.5f;
                                            ps->startLifetime = 0.4f;
                                            return hit;
                                        });
}
}  // namespace

// The component is added before the three part builders run, since they write into its fields. The
// closed and opened views both come out active, the opened one on top, so the page must choose a
// view when it is shown.
NewHBPage* BuildNewHBPage(GameObject* parent) {
    GameObject* go = Stretch("newHBPage", parent);
    engine::Image* back = Paint(go, {0, 0, 0, NewHBPage::kBackdropAlpha}, true);
    auto* hb = go->AddComponent<NewHBPage>();
    hb->backdrop = back;
    BuildClosed(go, hb);
    BuildOpened(go, hb);
    BuildHiddenViews(go, hb);
    // The listener keeps a handle, not the raw pointer, and asks it again on every click, so a
    // click after the page is gone does nothing. This has to follow BuildOpened, which creates
    // zhiBt1.
    Handle<NewHBPage> self(hb);
    hb->zhiBt1->onClick.AddListener(hb, [self] {
        if (NewHBPage* p = self.Get()) p->ZhiBt1OnClick();
    });
    return hb;
}

// `page` must not be null, but its widgets may be missing: without hbProgress `end` is left as it
// was, and without topBox there is no tip.
GoldAnim* BuildRewardLayer(GameObject* mainGame, MyMainPage* page) {
    RegisterFlyInTemplates();
    auto* layer = Stretch("top", mainGame)->AddComponent<GoldAnim>();
    // The counter is the cash-out progress bar of the top bar (its background holds the fill).
    if (engine::Image* bar = page->hbProgress.Get()) layer->end = RectOf(bar->gameObject()->parent());
    layer->zhuEnd = RectOf(page->cqzBt);
    if (engine::RectTransform* topBar = page->topBox.Get()) {
        engine::Text* tip = Label("tip", topBar->gameObject(), {90, -102}, {260, 40}, "", 30, kGold);
        // Starts fully transparent, so the label takes its place in the top bar without being seen
        // until its alpha is raised.
        tip->color.a = 0;
        layer->tip = tip;
    }
    return layer;
}

// Expects every entry of `cells` to be set, and the first two to be neighbours in one row under a
// common board.
UIGuidePanel* BuildGuidePanel(GameObject* parent, MyMainPage* page, const std::array<OneRole*, 12>& cells) {
    GameObject* go = Stretch("UIGuidePanel", parent);
    auto* guide = go->AddComponent<UIGuidePanel>();

    GameObject* mask = Stretch("guideView", go);
    engine::Image* im = Paint(mask, {0, 0, 0, 0}, true);
    auto* view = mask->AddComponent<GuideView>();
    view->im = im;
    // The order matters: shades[i] gets the i-th name, so top, bottom, left and right are indices
    // 0 to 3. They start with no size and darken nothing until they are laid out.
    const char* const kShades[] = {"shadeTop", "shadeBottom", "shadeLeft", "shadeRight"};
    for (size_t i = 0; i < 4; ++i)
        view->shades[i] = RectOf(Paint(Rect(kShades[i], mask, {0, 0}, {0, 0}), kShade)->gameObject());
    view->flash = Paint(Rect("flash", mask, {0, 0}, {0, 0}), {1, 0.85f, 0.2f, 0.45f});
    // Below the coin list's spotlight (its header and first row), on a band of its own: over the dark part
    // of the mask the rows under it would show through the tip.
    Paint(Rect("tipBack", mask, {0, 20}, {720, 84}), {0.1f, 0.08f, 0.08f, 1});
    guide->tipTF = Label("tipTF", mask, {0, 20}, {640, 60}, "", 34, Color::white());
    mask->SetActive(false);
    guide->guideView = view;

    // A sibling made after the mask, so it draws over the shades and can be switched on and off
    // separately.
    GameObject* finger = Rect("finger", go, {0, 0}, {80, 80});
    guide->finger = Paint(finger, Color::white(), false, "UI/guide/finger");
    finger->SetActive(false);

    for (OneRole* cell : cells) guide->heList.emplace_back(RectOf(cell->gameObject()));
    // Step 1, the first merge: one spotlight over the first two cells (the drag starts in one and ends in
    // the other); step 2, the withdraw button.
    engine::RectTransform* first = RectOf(cells[0]->gameObject());
    engine::RectTransform* second = RectOf(cells[1]->gameObject());
    GameObject* board = cells[0]->gameObject()->parent();
    // The pair's width is the distance between the centres plus one cell. With centres at x -240
    // and -80 and cells 150 wide, that is 160 + 150 = 310, centred at -160. The rectangle is a
    // sibling of the board, so the board's own position is added to get from board to parent
    // coordinates. It has no image and only marks an area.
    const Vector2 a = first->anchoredPosition, b = second->anchoredPosition;
    GameObject* pair =
        Rect("guideHe", board->parent(), {0, 0}, {b.x - a.x + first->sizeDelta.x, first->sizeDelta.y});
    if (auto* boardRect = RectOf(board))
        RectOf(pair)->anchoredPosition = boardRect->anchoredPosition + (a + b) * 0.5f;
    engine::RectTransform* withdraw = RectOf(page->tiBt);
    // Both lists are indexed by step number, so entry 0 is an empty filler. In step 1 they differ:
    // the light covers both cells while the finger rests on the first.
    guide->guiList = {{}, RectOf(pair), withdraw};
    guide->handList = {{}, first, withdraw};

    guide->fight = RectOf(page->fightBt);
    guide->autoTarget = RectOf(page->autoHeBt);
    guide->jia = RectOf(page->jiaBt);
    // front() on an empty list is undefined, hence the check; without recruit bars this hint has
    // no target.
    guide->buy = page->buys.empty() ? nullptr : RectOf(page->buys.front());
    return guide;
}

}  // namespace scene
