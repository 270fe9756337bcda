#pragma once
// The main screen ("mainPage"), under every other page once the start page has handed over. Its hub carries
// the top bar (battle level, player level, cash-out progress, dividend figure, avatar), the buttons that open
// the feature pages with their red dots, the game's one toast and the day change; its board part carries the
// merge board (twelve cell views showing the kind chosen with the kind tabs), the three recruit bars, the
// drag ghost, auto-merge and the fight button. GameManager::mainPage holds the page for everyone else.
//
// Every showing (Show) refreshes the account state, runs the day change (24 hours or more between the game
// clock and Play.inDate, in either direction), pays the rewards that an earlier run collected but never
// credited (PlayUtil::PayOwedCredits: only the first showing of a run finds any), rebuilds bars, tabs and
// board, resumes auto-merge, shows the guide step that fits the player's progress and recomputes the red
// dots. Red dots are recomputed again on Const::MainEvent from the GetRed answers of the feature pages.
//
// Toast: one at a time; a text asked for while one runs is dropped. Toasts() lists the texts shown, in
// order. A page without a toast box (tiBox) animates nothing, so nothing runs and no text is dropped.
#include <any>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"
#include "xiake/framework/ui/UIBase.h"

class BotanyBase;
class BuySoldierScript;
class FightScript;
class GoldAnim;
class OneRole;
class ZeroTop;

class MyMainPage : public UIBase {
  public:
    static constexpr float kTallShift = 100;  // canvas units the top bar moves down on tall screens
    static constexpr float kToastRise = 1.0f;
    static constexpr float kToastFade = 0.5f;
    static constexpr float kToastReturn = 0.1f;

    MyMainPage();

    // --- hub, set by the scene ---
    engine::Handle<engine::Button> turnBt, signBt, touxiangBt, setBt, stopBt, tiBt, linBt, upBt, taskBt,
        newBt, yinBt, cqzBt;
    engine::Handle<engine::Button> jiaBt, onLineBt, diUpBt;  // speed-up, online and upgrade rewards
    engine::Handle<engine::Button> touBt, autoHeBt;          // give-up, auto-merge
    engine::Handle<engine::Text> level;                      // "第" + battle level + "关"
    engine::Handle<engine::Text> levelTF;                    // "Lv." + player level
    engine::Handle<engine::Image> levImg;                    // fill: level progress
    engine::Handle<engine::Text> LevTF;                      // "再升" + n + "级解锁红包"
    engine::Handle<engine::Text> hbBiTF;                     // cash-out progress, two decimals + "%"
    engine::Handle<engine::Image> hbProgress;                // fill: cash-out progress / 100
    engine::Handle<engine::Text> fenHongTF;                  // the day's bonus figure + "元"
    engine::Handle<engine::Text> xianTF;                     // the older top bar's coin value (UpdateHBUI)
    engine::Handle<engine::Image> touXiang;                  // avatar
    engine::Handle<engine::RectTransform> topBox;            // the top bar
    engine::Handle<GoldAnim> top;                            // the reward fly-in layer
    engine::Handle<engine::Image> tiBox;                     // the toast box
    engine::Handle<engine::Text> tipTF;                      // the toast text
    engine::Handle<engine::GameObject> linePart, UpPart;     // badges: online / upgrade reward waiting
    engine::Handle<engine::GameObject> effect, zhaMask;
    engine::Handle<engine::GameObject> taoHua;  // decoration scaled to the screen factor on start
    engine::Handle<engine::GameObject> mainGame, inGame, root, xianshi, zhu;

    bool isShow = false;  // a toast is running
    bool isOne = true;    // the tall-screen shift has not run yet
    int onLineTime = 0;   // seconds counted toward the next online reward (memory only)
    float testSpeed = 1;  // the engine time scale that UpdataLevel restores
    RoleType curType = RoleType::Car;

    // --- speed-up ---
    engine::Handle<engine::Image> jiaPro;  // the speed-up bar (fill): empties over a long boost
    float jiaTime = 0;                     // the running boost's length, seconds of game time
    bool canAdd = true;                    // the speed-up button may be used (false during a long boost)
    int addTimes = 0;                      // speed-up presses since the last long boost
    int maxJiaTime = 0;                    // the countdown's full length; nothing gives it a value

    // --- fight launch ---
    engine::Handle<FightScript> fightBt;
    engine::Handle<engine::RectTransform> leftBox, rightBox;  // side panels
    engine::Handle<engine::GameObject> fTopBox, fDiBox;       // the battle's top and bottom bars
    bool isFirHe = false;

    // --- board, set by the scene ---
    std::vector<engine::Handle<BuySoldierScript>> buys;  // one per kind; the first is the fly-ins' target
    std::vector<engine::Handle<ZeroTop>> tops;           // the kind tabs, in kind order
    engine::Handle<BotanyBase> moveBase;                 // the drag ghost's card
    engine::Handle<engine::RectTransform> move;          // the ghost's rectangle, following the pointer
    engine::Handle<engine::GameObject> outBox;           // where the ghost waits, off the board
    engine::Handle<engine::GameObject> autoBox;          // the auto-merge countdown box
    engine::Handle<engine::Text> autoTF;                 // "MM:SS"

    bool canHe =
        true;  // the board may merge by itself; cleared in battle and while a merge-lock popup is open
    int autoTime = 0;  // seconds of auto-merge left; not saved

    // Binds the buttons, registers 306, 308 and 350 and becomes GameManager::mainPage.
    void Awake() override;
    // taoHua takes the screen factor (when the battle camera has set one).
    void Start() override;
    void OnDestroy() override;

    // --- hub ---
    void Show() override;
    // The game's toast.
    void ShowTip(const std::string& text);
    // Every toast text shown in this run, in order.
    static const std::vector<std::string>& Toasts();
    // Older toast texts dropped from that list (it keeps the last thousand).
    static size_t ToastsDropped();

    void InitRed(const std::any& ignored = {});
    void ChangeHongBao(const std::any& ignored = {});
    void UpdateUI(const std::any& ignored = {});
    void UpdataLevel();
    // The day change (only from Show).
    void InitMyData();
    void ShowEffect();
    void HideEffect();
    void HideZhaMask();
    void ShowZhaMask();
    void ToHome();
    void BgClickOnClick(bool isOver, bool isPass);
    void ChangeBack();
    // Red dots that nothing calls.
    void RedPeo();
    void RedSign();
    void RedTask();
    void RedTurn();
    void RedUp();
    // The calendar-day handler (the player record's day values: dividend draw, sign-in flag, online seconds
    // and rewards, turntable spins) and its once-a-second online tick (PlayerInfo.onLineTime). Show runs the
    // handler on every showing before the refresh; its day part runs only when fhTime is not today, and it
    // starts the tick unless it already runs.
    void UpdateHBUI(const std::any& ignored = {});
    void StartLogTime();

    void TurnBtOnClick();
    void SignBtOnClick();
    void TouxiangBtOnClick();
    void SetBtOnClick();
    void StopBtOnClick();
    void TiBtOnClick();
    void LinBtOnClick();
    void UpBtOnClick();
    void TaskBtOnClick();
    void NewBtOnClick();

    // Speed-up: presses 1 to 10 double the time scale for the first "UpSpeedTime" value (a new press starts
    // the boost again); the 11th starts the long boost (the second value), during which presses only show
    // the AddTime dialog; after it the count starts again.
    void JiaBtOnClick();
    // The online counter ("OnLineBack", every second of game time): after lineTimes seconds one online
    // reward waits (saved at once) and the counter stops until it is claimed.
    void OnLineBack();
    // Online reward: a video, then the popup shown opened ("onLine"); the claim takes one waiting reward.
    void OnLineBtOnClick();
    // Upgrade reward: a video, then the popup ("up"); the claim takes one waiting upgrade reward.
    void DiUpBtOnClick();
    // The countdown variant of the speed-up that nothing starts ("BackJiaDeal"), and its early end (battle
    // end), which acts only while the countdown runs.
    void BackJiaDeal();
    void CancelJiaBack();

    // Fight launch and guide hints.
    void FightBtOnClick();
    void TouBtOnClick();
    void UpdataLevelForFight();
    void OneLevelGui();
    void UpdataRuoGui();
    // The pulse of the shown recruit bar's figure as a flying figure arrives.
    void ShowButtonAnim();

    // --- board ---
    void ChangeType(const std::any& ignored = {});
    // Only the recruit bar of kind r is active.
    void ChooseShow(RoleType r);
    // Binds the twelve views to the cells of kind r.
    void ShowSolItem(RoleType r);
    // Shows cell boxKey again when r is the kind on screen (the record is already stored).
    void AddBoxDeal(const std::string& boxKey, const OneRoleData& o, RoleType r);
    BuySoldierScript* GetBuyItem(RoleType r) const;
    void ForAddKt(RoleType r);
    void ForAddKj(RoleType r);
    void ForBuChongKj(RoleType r);
    // Normal look of every bar (b) or their recycle look.
    void ChangeBuyState(bool b);
    // The drag ghost: to a screen point (pixels), showing a fighter, parked at outBox.
    void MoveItemBase(engine::Vector2 pos);
    void ChangeItemBase(const ArmsConfig& arms);
    void UpItemBase();
    // Merge hints for the dragged cell o, and off.
    void ShowDiPart(OneRole* o);
    void HideDiPart();
    void AutoHeBtOnClick();
    void StartAutoHe();
    void AutoHe();
    void HeChengDeal();
    // After every swap, move and merge: the level-1 squad-complete step (GameManager::ischange) and the
    // level-1 guide touch-ups.
    void AfterBoardAction();

    // The view "box" + i (1..12), or null.
    static OneRole* View(int i);

  private:
    void ToastFaded();
    void OnLineClaim();
    void UpClaim();
    void EndJiaCountdown();
    bool SquadNeedsFighters() const;
    void SlidePanels(float leftX, float rightX, float seconds);
    engine::Tween jiaTween;
};
