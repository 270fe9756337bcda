/*
 * Flies bursts of coins or figures across the UI and credits the reward that belongs to a coin
 * burst. A burst method seeds a generator and gives Drive a launch callback; each launch goes to
 * OneGold or OneSoldier, which chain scatter, flight and clean-up through tween completions. The
 * reward runs on its own timer, so it does not depend on how many coins flew. Callbacks hold
 * handles and look objects up again, since the layer or a coin may be gone by then. Separately,
 * Update and BobLeg move the object t.
 */
#include "xiake/framework/ui/GoldAnim.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/PosCreate.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr float kCoinScale = 0.3f;
// Scatter, flight and fade take 0.3 + 1.0 + 0.2 = 1.5 seconds, the same as this growth, so a coin
// is still growing when it lands after 1.3 seconds.
constexpr float kCoinGrow = 1.5f;
constexpr float kScatterTime = 0.3f;
constexpr float kFlightTime = 1.0f;
constexpr float kCoinFade = 0.2f;
constexpr float kHitLife = 0.5f;
constexpr float kFigureScale = 0.1f;
constexpr float kFigureGrow = 0.2f;
// Counted from the start of a figure's flight, so the button animation begins 0.12 seconds before
// the figure arrives.
constexpr float kPulseDelay = 0.88f;
constexpr float kBobLeg = 8.f;
constexpr const char* kArrival = "leftIcon";
// The figure path's sideways reach: one world unit of a camera canvas with 100 canvas units to the unit (this
// canvas's world units are pixels).
constexpr float kPathOffset = 100;

// Rounds to a whole number without an exponent, so 1299.6 gives "1300"; snprintf cuts off text
// longer than 47 characters instead of overrunning the buffer.
std::string Whole(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}

// A copy of the figure: the same skeleton data in a new figure of the same size (fighter copies are made
// and destroyed, not pooled).
engine::GameObject* CopyFigure(const UiXianPlayer& face, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(face.gameObject()->name(), parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    if (const auto* src = face.gameObject()->GetComponent<engine::RectTransform>())
        rt->sizeDelta = src->sizeDelta;
    engine::GameObject* item = engine::GameObject::Create("UiItem", go);
    auto* itemRect = item->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the child fill its parent, so the
    // drawing follows the size copied from the original figure.
    itemRect->anchorMin = {0, 0};
    itemRect->anchorMax = {1, 1};
    itemRect->sizeDelta = {0, 0};
    auto* graphic = item->AddComponent<engine::SkeletonGraphic>();
    auto* copy = go->AddComponent<UiXianPlayer>();
    copy->UiItem = graphic;
    copy->skeletonDataAsset = face.skeletonDataAsset;
    // The graphic needs its data before Initialize, and its animation state is used only if
    // valid() then confirms the set-up.
    graphic->skeletonDataAsset = face.skeletonDataAsset;
    graphic->Initialize(true);
    if (graphic->valid()) graphic->state()->SetAnimation(0, "Stand", true);
    return go;
}
}  // namespace

void GoldAnim::Update() {
    if (!o) return;
    engine::GameObject* bob = t.Get();
    engine::GameObject* up = ys.Get();
    engine::GameObject* down = zx.Get();
    if (!bob || !up || !down) return;
    const float y = bob->transform().position().y;
    // Reaching either bound reverses the sign of jian, which is a distance per frame, not per
    // second. The turn works only while ys lies above zx.
    if (y >= up->transform().position().y || y <= down->transform().position().y) jian = -jian;
    bob->transform().Translate({0, jian, 0});
}

std::mt19937 GoldAnim::NewGenerator() {
    // The call counter separates bursts started in the same frame: their frame term is equal, but
    // the seeds still differ by one for each call, so their scatter patterns are not copies.
    return std::mt19937(unsigned(engine::Time::frameCount()) * 7919u + ++calls_);
}

float GoldAnim::CreditedPercent(float ran) {
    // Parses the Fixed2 text back into a number, so the percent credited is the one the tip
    // prints, not a longer fraction hidden behind it.
    return float(std::strtod(NumberText::Fixed2(ran).c_str(), nullptr));
}

int GoldAnim::GetOneOrMinusOne(std::mt19937& random) {
    // Tests the second-lowest bit of one draw: 6 (binary 110) gives 1 and 5 (binary 101) gives -1.
    return (random() & 2u) ? 1 : -1;
}

// Uses a tween of num * interval seconds purely as a per-frame clock and ignores its value. The
// num is a target, not a guarantee: with an interval of 0.05 and frames of 0.02 seconds, a launch
// comes every third frame, so a request for 10 lasts 0.5 seconds and launches 8.
void GoldAnim::Drive(int num, float interval, std::function<void()> launch) {
    auto acc = std::make_shared<float>(0.f);
    engine::Tweens::Float(0, 1, float(num) * interval,
                          [acc, interval, launch = std::move(launch)](float) {
                              *acc += engine::Time::deltaTime();
                              if (*acc < interval) return;
                              *acc = 0;  // back to 0, not `interval` less: at most one a frame
                              launch();
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
}

// Starts the coins at start's anchored position, or at zero without one, and registers the reward
// at once. The percent ran is rounded by CreditedPercent; bi is passed on unchanged.
void GoldAnim::DoAnim(int num, engine::GameObject* start, float ran, float bi) {
    engine::Vector2 from{};
    if (engine::RectTransform* rt = RectOf(start)) from = rt->anchoredPosition;
    auto random = std::make_shared<std::mt19937>(NewGenerator());
    engine::Handle<GoldAnim> self(this);
    Drive(num, kCoinInterval, [self, random, from] {
        GoldAnim* layer = self.Get();
        if (!layer) return;
        GameManager& gm = GameManager::Instance();
        engine::RectTransform* target = layer->end.Get();
        // The flag is consumed by the first coin launched after it was set, so that coin alone
        // flies to zhuEnd and the rest of the burst goes to end.
        if (gm.isSeeAd) {
            gm.isSeeAd = false;
            target = layer->zhuEnd.Get();
        }
        const engine::Vector3 to =
            target ? Flat(target->gameObject()->transform().position()) : engine::Vector3{};
        layer->OneGold(*random, from, to);
    });

    engine::Log::Info("!!!" + NumberText::General(ran));
    const float cut = CreditedPercent(ran);
    // The amount is registered as owed before the delay starts. The timer must settle exactly the
    // same cut and bi, which is why both are captured by value.
    PlayUtil::Instance().OweCredit(cut, bi);
    TimerSystem::Instance()->AddTimeTask(
        [self, cut, bi] {
            // Only the tip needs the layer. The settling, the credit and the money event run even
            // if the page was destroyed during the delay.
            PlayUtil::Instance().SettleCredit(cut, bi);
            PlayUtil::Credit(cut, bi);
            EventSystem::Broadcast(Const::TOMoneyEvent);
            // A percent above 0.001 takes precedence in the tip; otherwise the coin amount is
            // shown, so a cut of 0 with a bi of 300 reads "+300".
            if (GoldAnim* layer = self.Get())
                layer->ShowTip(cut > 0.001f ? "+" + NumberText::Fixed2(cut) + "%" : "+" + Whole(bi));
        },
        kCreditDelay, 1, false, PETimeUnit::Second);
}

// Variant for a given start point and a percent only: ran is used unrounded, the ad flag is left
// alone and the credit goes through RedItemData::AddProgress.
void GoldAnim::DoAnimPos(int num, engine::Vector2 start, float ran) {
    auto random = std::make_shared<std::mt19937>(NewGenerator());
    engine::Handle<GoldAnim> self(this);
    Drive(num, kCoinInterval, [self, random, start] {
        GoldAnim* layer = self.Get();
        if (!layer) return;
        engine::RectTransform* target = layer->end.Get();
        const engine::Vector3 to =
            target ? Flat(target->gameObject()->transform().position()) : engine::Vector3{};
        layer->OneGold(*random, start, to);
    });
    PlayUtil::Instance().OweCredit(ran, 0);
    TimerSystem::Instance()->AddTimeTask(
        [self, ran] {
            PlayUtil::Instance().SettleCredit(ran, 0);
            RedItemData::AddProgress(ran, false);
            EventSystem::Broadcast(Const::TOMoneyEvent);
            if (GoldAnim* layer = self.Get()) layer->ShowTip("+" + NumberText::General(ran) + "%");
        },
        kCreditDelay, 1, false, PETimeUnit::Second);
}

// The figure variant is purely visual and owes no credit. The face is looked up again at each
// launch, so figures stop appearing once the original is gone.
void GoldAnim::DoAnimPos(int num, engine::Vector2 start, engine::Vector2 endPos,
                         engine::Handle<UiXianPlayer> face) {
    auto random = std::make_shared<std::mt19937>(NewGenerator());
    engine::Handle<GoldAnim> self(this);
    const engine::Vector3 to{endPos.x, endPos.y, 0};
    Drive(num, kFigureInterval, [self, random, start, to, face] {
        GoldAnim* layer = self.Get();
        if (layer) layer->OneSoldier(*random, start, to, face.Get());
    });
}

// Takes a coin from the pool and returns it there at the end of the chain. A position, scale or
// tween left by its previous flight would show in the next one, so the first two are set anew
// here.
void GoldAnim::OneGold(std::mt19937& random, engine::Vector2 start, engine::Vector3 endPoint) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::GameObject* coin = pool ? pool->Spawn(kCoin, kCoinFolder, gameObject()) : nullptr;
    engine::RectTransform* rt = RectOf(coin);
    if (!rt) return;  // the pool has logged a missing template
    coin->transform().SetLocalScale({kCoinScale, kCoinScale, kCoinScale});
    rt->anchoredPosition = start;
    engine::UITweens::DOScale(coin, 1.f, kCoinGrow);
    // With c from 0 to 49, the offsets are c across and 50 - c up or down, so they always total 50
    // and the coins form a diamond around the start. For c = 20, sx = 1 and sy = -1, the coin
    // moves by (20, -30).
    const int c = int(random() % 50u);
    const int sx = GetOneOrMinusOne(random);
    const int sy = GetOneOrMinusOne(random);
    const engine::Vector2 scatter{start.x + float(c * sx), start.y + float((50 - c) * sy)};
    engine::Handle<GoldAnim> self(this);
    engine::Handle<engine::GameObject> h(coin);
    engine::UITweens::DOAnchorPos(rt, scatter, kScatterTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, h, endPoint] {
            engine::GameObject* g = h.Get();
            if (!g) return;
            engine::UITweens::DOMove(g, endPoint, kFlightTime)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self, h] {
                    engine::GameObject* g = h.Get();
                    GoldAnim* layer = self.Get();
                    if (!g) return;
                    // The hit effect needs the layer as its parent, so it is skipped when the
                    // layer is gone; the sound and the coin's return still happen.
                    if (ObjectPool* pool = ObjectPool::Instance(); pool && layer) {
                        if (engine::GameObject* hit = pool->Spawn(kHit, kHitFolder, layer->gameObject())) {
                            // The effect is placed where the coin actually is, and its scale is
                            // reset because pooled objects keep their last one.
                            hit->transform().SetPosition(g->transform().position());
                            hit->transform().SetLocalScale({1, 1, 1});
                            engine::Handle<engine::GameObject> hh(hit);
                            TimerSystem::Instance()->AddTimeTask(
                                [hh] {
                                    if (engine::GameObject* e = hh.Get())
                                        if (ObjectPool* p = ObjectPool::Instance()) p->Unspawn(e);
                                },
                                kHitLife, 1, false, PETimeUnit::Second);
                        }
                    }
                    AudioManager::Instance().Play(kArrival);
                    engine::Image* img = g->GetComponent<engine::Image>();
                    // Shared by both endings below: after the fade when the coin has an Image, or
                    // at once when it has none, so either way the coin goes back to the pool.
                    auto back = [h] {
                        engine::GameObject* g = h.Get();
                        if (!g) return;
                        // The growth tween may still be running: a coin handed out again must not inherit it.
                        engine::Tweens::Kill(g);
                        g->transform().SetLocalScale({kCoinScale, kCoinScale, kCoinScale});
                        if (ObjectPool* p = ObjectPool::Instance()) p->Unspawn(g);
                    };
                    if (img)
                        engine::UITweens::DOFade(img, 0.9f, kCoinFade).OnComplete(back);
                    else
                        back();
                });
        });
}

// Follows the same scatter as OneGold, but with a fresh copy of the face and a curved flight,
// after which the copy is destroyed.
void GoldAnim::OneSoldier(std::mt19937& random, engine::Vector2 start, engine::Vector3 endPos,
                          const UiXianPlayer* face) {
    if (!face) return;
    engine::GameObject* copy = CopyFigure(*face, gameObject());
    copy->transform().SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
    engine::RectTransform* rt = RectOf(copy);
    // No null check is needed, because CopyFigure always adds a RectTransform.
    rt->anchoredPosition = start;
    engine::UITweens::DOScale(copy, kFigureGrow, kScatterTime);
    const int c = int(random() % 50u);
    const int sx = GetOneOrMinusOne(random);
    const int sy = GetOneOrMinusOne(random);
    const engine::Vector2 scatter{start.x + float(c * sx), start.y + float((50 - c) * sy)};
    engine::Handle<engine::GameObject> h(copy);
    engine::UITweens::DOAnchorPos(rt, scatter, kScatterTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([h, endPos] {
            engine::GameObject* g = h.Get();
            if (!g) return;
            // The path starts from the position after the scatter, so it must be read here and not
            // when the figure is launched.
            const engine::Vector3 from = Flat(g->transform().position());
            engine::PathOptions path;
            path.type = engine::PathType::CatmullRom;
            path.resolution = 10;
            engine::UITweens::DOPath(g, CreatePos(3, from, endPos, kPathOffset), kFlightTime, path)
                .OnComplete([h] {
                    engine::GameObject* g = h.Get();
                    if (!g) return;
                    AudioManager::Instance().Play(kArrival);
                    g->transform().SetLocalScale({0, 0, 0});
                    engine::Destroy(g);
                });
            TimerSystem::Instance()->AddTimeTask(
                [] {
                    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowButtonAnim();
                },
                kPulseDelay, 1, false, PETimeUnit::Second);
        });
}

// Builds count bending points and then aimPos, all bending to one randomly chosen side. With count
// 3 and a climb from y 0 to 300, the points lie at y 0, 100 and 200, followed by the target.
std::vector<engine::Vector3> GoldAnim::CreatePos(int count, engine::Vector3 nowPos, engine::Vector3 aimPos,
                                                 float offset) {
    const int s = engine::Random::Range(0, 2);
    const float step = (aimPos.y - nowPos.y) / float(count);
    std::vector<PosCreate> points;
    for (int i = 0; i < count; ++i) {
        PosCreate p;
        p.pos = {engine::Random::Range(nowPos.x, s == 0 ? nowPos.x + offset : nowPos.x - offset),
                 nowPos.y + step * float(i), 0};
        points.push_back(p);
    }
    FightManager::HeapSort(points, s == 0);
    FightManager::GaussianDistribution(points);
    std::vector<engine::Vector3> out;
    // Only x is taken from the processed points. The height is rebuilt from the index, so
    // reordering by the sort cannot make the path double back vertically.
    for (int i = 0; i < count; ++i) out.push_back({points[size_t(i)].pos.x, nowPos.y + step * float(i), 0});
    out.push_back(aimPos);
    return out;
}

void GoldAnim::ShowTip(const std::string& text) {
    engine::Text* tf = tip.Get();
    if (!tf) return;
    // Stops the fade of an earlier tip, whose completion would otherwise blank the new text.
    engine::Tweens::Kill(tf);
    tf->text = text;
    engine::Handle<engine::Text> h(tf);
    engine::UITweens::DOFade(tf, 1, 0.3f).OnComplete([h] {
        engine::Text* t = h.Get();
        if (!t) return;
        engine::UITweens::DOFade(t, 0, 0.1f).OnComplete([h] {
            if (engine::Text* t = h.Get()) t->text = "";
        });
    });
}

// Clearing o stops the vertical motion in Update; a BobLeg chain does not test o and runs on.
void GoldAnim::HideBul() {
    if (engine::Button* b = buBt.Get()) b->gameObject()->SetActive(false);
    o = false;
}

void GoldAnim::ShowBul() {
    if (engine::Button* b = buBt.Get()) b->gameObject()->SetActive(true);
    o = true;
}

// One call to toRig or toLef starts the sideways motion, as each leg starts the other when it
// completes.
void GoldAnim::toRig() {
    BobLeg(zx, &GoldAnim::toLef);
}

void GoldAnim::toLef() {
    BobLeg(ys, &GoldAnim::toRig);
}

void GoldAnim::BobLeg(const engine::Handle<engine::GameObject>& bound, void (GoldAnim::*next)()) {
    engine::GameObject* bob = t.Get();
    engine::GameObject* end = bound.Get();
    // A missing object ends the chain here, since no tween is created to call the next leg.
    if (!bob || !end) return;
    const engine::Vector3 p = bob->transform().position();
    engine::Handle<GoldAnim> self(this);
    engine::UITweens::DOMove(bob, {end->transform().position().x, p.y, p.z}, kBobLeg)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, next] {
            if (GoldAnim* g = self.Get()) (g->*next)();
        });
}
