#pragma once
// The main screen's reward fly-in layer (MyMainPage.top, reached as GameManager::mainPage->top). A collected
// reward is shown as red-envelope coins that scatter from where it came from and fly to the reward counter
// `end`, and it is credited 1.5 s of game time after the call (cash to Play.hbCoin, percent to the cash-out
// tiers), whether or not the coins could be shown. What a call will credit is recorded as owed in the play
// record, saved in the call's frame, and the credit removes it in its own save (PlayUtil::OweCredit), so a
// run that ends in between pays it at the next launch. Fighters won or granted fly as small copies of their
// figure onto the recruit bar (no credit here). The layer also owns a small bobbing button.
//
// Positions: `start` points are anchored positions in this layer (centre anchors): a UI object's own anchored
// position, or a screen point minus half the screen. Targets are world positions with the depth dropped.
//
// Each call keeps its own state (generator, time accumulator, start, amounts); several fly-ins may run at
// once and share only the tip text (the last fade wins), the pool and the ad-seen flag
// GameManager::isSeeAd, which sends the first coin of the next DoAnim to the piggy-bank target `zhuEnd`.
// A call's generator is seeded from the frame count and a per-layer call counter, so headless runs repeat.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UiXianPlayer;

class GoldAnim : public engine::Component {
  public:
    static constexpr float kCoinInterval = 0.05f;    // s of game time between two coins
    static constexpr float kFigureInterval = 0.2f;   // s between two fighter figures
    static constexpr float kCreditDelay = 1.5f;      // s of game time from the call to the credit
    static constexpr float kScatter = 50;            // |x| + |y| of a coin's scatter, canvas units
    static constexpr const char* kCoin = "hongbao";  // pool template, folder "UI/"
    static constexpr const char* kCoinFolder = "UI/";
    static constexpr const char* kHit = "uieffect_dianji";  // arrival effect, folder "Effect/Prefabs/"
    static constexpr const char* kHitFolder = "Effect/Prefabs/";

    // --- set by the scene ---
    engine::Handle<engine::RectTransform> end;     // the coins' target: the reward counter
    engine::Handle<engine::Text> tip;              // the credit text beside the counter; "" between fly-ins
    engine::Handle<engine::Button> buBt;           // the bobbing button
    engine::Handle<engine::GameObject> ys, zx;     // upper / lower bound (and the two x ends) of the bobbing
    engine::Handle<engine::RectTransform> zhuEnd;  // the piggy-bank target of one coin after a watched video
    engine::Handle<engine::Text> zhuTip;           // not used
    engine::Handle<engine::GameObject> t;          // the object that bobs
    float jian = 1;                                // bobbing step, world units per frame; flips at a bound
    bool o = false;                                // bobbing on

    void Update() override;

    // About `num` coins (one every 0.05 s, at most one a frame) from the UI object `start`; 1.5 s later `bi`
    // yuan (when not 0) and `ran` percent cut to two decimals (when not 0), event 308 and the tip.
    void DoAnim(int num, engine::GameObject* start, float ran, float bi);
    // About `num` coins from the point `start`, all to `end`; 1.5 s later `ran` percent (always, 0 too),
    // event 308 and the tip.
    void DoAnimPos(int num, engine::Vector2 start, float ran);
    // About `num` copies of the figure `face` (one every 0.2 s) from `start` along a curved path to the world
    // position `endPos`; each arrival pulses the shown recruit bar's figure. No credit, no tip.
    void DoAnimPos(int num, engine::Vector2 start, engine::Vector2 endPos, engine::Handle<UiXianPlayer> face);

    // The bobbing button's object off and bobbing off / both on.
    void HideBul();
    void ShowBul();
    // One horizontal leg each of the bobbing object's 8 s ping-pong; each starts the other when it ends.
    void toRig();
    void toLef();
    void BuBtClick() {}

    // The percent that DoAnim credits for `ran`: cut to two decimals.
    static float CreditedPercent(float ran);

    // -1 or +1 from bit 1 of the generator's next number (set: +1).
    static int GetOneOrMinusOne(std::mt19937& random);
    // The waypoints of a figure's curved flight: `count` points climbing from nowPos toward aimPos whose x
    // values lie within `offset` on one side, the most extreme in the middle, then aimPos itself.
    static std::vector<engine::Vector3> CreatePos(int count, engine::Vector3 nowPos, engine::Vector3 aimPos,
                                                  float offset);

  private:
    std::mt19937 NewGenerator();
    // The driven tween of a fly-in: `launch` runs every `interval` of accumulated frame time.
    void Drive(int num, float interval, std::function<void()> launch);
    void OneGold(std::mt19937& random, engine::Vector2 start, engine::Vector3 endPoint);
    void OneSoldier(std::mt19937& random, engine::Vector2 start, engine::Vector3 endPos,
                    const UiXianPlayer* face);
    void ShowTip(const std::string& text);
    // Moves `t` to the x of `bound` over 8 s, then runs `next`.
    void BobLeg(const engine::Handle<engine::GameObject>& bound, void (GoldAnim::*next)());
    static engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0}; }

    unsigned calls_ = 0;
};
