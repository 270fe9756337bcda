#pragma once
// The recruit bar of one fighter kind on the main screen (one per kind; only the bar of the kind shown on the
// board is active). It shows the fighter the next recruit places, its level, the stock as "stock/max" and a
// fill image for the refill of the next unit. Pressing it spends one unit and puts the fighter into the first
// empty cell of the kind; with no stock it offers 20 more for a rewarded video. The stock refills by one unit
// per refill period (RestoreTime seconds of scaled time, driven by a linear fill tween) while it is below the
// maximum. During a board drag it shows its recycle look and is the drop target for recycling.
//
// Saved state lives in the kind's TypeRoles of the play record: curHas (stock; -1 until the first set-up),
// curArm (the offered fighter), rangeInd (position in the recruit cycle), rewardArms (rows served first).
// The refill progress itself is never saved.
//
// The bar also places the board pickups after merges: red-envelope boxes and gift fighter boxes.
//
// What the bar needs of the main screen and the offer pages goes through Links (set once by the scene
// assembly); an unset link is skipped as described there.
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"
#include "xiake/framework/data/TypeRoles.h"

class GoldAnim;
class UiXianPlayer;

class BuySoldierScript : public engine::Component {
  public:
    static constexpr int kRefillGrant = 20;  // units granted by the refill video; no cap
    static constexpr const char* kFullTip = "你的侠客已满，请合成或回收";

    // Where the figures of the refill grant fly: the fly-in layer, the offer card's figure and its screen
    // point (pixels), and the world position of the first bar's figure.
    struct FigureFlight {
        GoldAnim* layer = nullptr;
        engine::Handle<UiXianPlayer> face;
        engine::Vector2 cardScreenPoint;
        engine::Vector3 target;
    };

    // Calls into the main screen and the offer pages. Unset: addBoxDeal and levelOneGuide do nothing,
    // squadNeedsFighters answers false, showRefillOffer logs a warning and offers nothing, showUpOffer places
    // the current fighter as a cancelled offer would, refillFlight flies nothing.
    struct Links {
        // MyMainPage::AddBoxDeal(boxKey, o, r): shows the stored cell when r is the kind on screen.
        std::function<void(const std::string& boxKey, const OneRoleData& o, RoleType r)> addBoxDeal;
        // GetPeoPage::ShowDialog(curC, grant, GetPeoType::AddPeo, 0, extra, 0): the refill video offer.
        std::function<void(const ArmsConfig& curC, std::function<void()> grant, std::function<void()> extra)>
            showRefillOffer;
        // UpPage::ShowDialog(curC, newC, place): the free-upgrade offer; place gets the row the player keeps.
        std::function<void(const ArmsConfig& curC, const ArmsConfig& newC,
                           std::function<void(const ArmsConfig&)> place)>
            showUpOffer;
        // MyMainPage.fightBt->canAdd: the battle squad still needs fighters.
        std::function<bool()> squadNeedsFighters;
        // UIGuidePanel::DealHideCall() then MyMainPage::OneLevelGui(): the level-1 guide step.
        std::function<void()> levelOneGuide;
        // GameManager.mainPage->top, GetPeoPage.curItem's figure and screen point, MyMainPage.buys[0]'s
        // figure.
        std::function<std::optional<FigureFlight>()> refillFlight;
    };
    // The links of the run (empty in a fresh run).
    static Links& links();

    // --- scene fields ---
    RoleType type = RoleType::Car;
    engine::Handle<engine::GameObject> normal;    // the normal look
    engine::Handle<engine::GameObject> recovery;  // the recycle look, shown during a board drag
    engine::Handle<engine::Image> soldierIcon;
    engine::Handle<UiXianPlayer> uiPlayItem;  // figure of the offered fighter
    engine::Handle<engine::Text> LevTF;       // the offered fighter's level, the number alone
    engine::Handle<engine::Text> hasTF;       // stock + "/" + curArms.MaxNum
    engine::Handle<engine::Image> proImg;     // refill fill, 0..1 over one refill period
    engine::Handle<engine::Button> buyBt;

    // --- run-time state ---
    ArmsConfig curArms;      // the stock row: MaxNum, RestoreTime, SummonLevel
    int maxLevel = 0;        // copy of the kind's maxLevel, taken by ToRangeLevel
    engine::Tween proTween;  // the running refill cycle, or none
    int oldId = 0;           // ID of the row whose figure is shown
    std::string curBox;      // cell key found by the last free-cell search; "" when the board was full

    // The kind's saved record in the play record; null when the record has no such kind. Looked up on every
    // use, because the play record may be replaced at start-up.
    TypeRoles* typeRoles() const;

    // Binds the button and registers for the stock-change event.
    void Start() override;

    // Sets the bar up (every showing of the main screen). A locked kind only gets the normal look.
    void InitBuy();
    // Plays "click" and recruits.
    void BuyBtClick();
    // One recruit, or the refill offer when the stock is empty.
    void UseAdd();
    // Starts the refill while the stock is below the maximum; stops it (fill full) otherwise.
    void StartAdd();
    // Takes the next recruit row (rewardArms first, then the cycle of the highest-level row). Does not save.
    void ToRangeLevel();
    // The first empty cell of the kind, "box1".."box12", into curBox; false and the full-board toast when
    // none.
    bool HasKong();
    // Event 501 (payload RoleType): the stock of a kind changed elsewhere.
    void BuyItemChange(const std::any& o);
    void SetNormal();
    void SetRecovery();
    // The refill video's grant: +20 stock, the figure fly-in, the stock text, save, "supply_armoured_get".
    void SupplyGrant();

    // Board pickups after a merge of this kind.
    // Maybe a red-envelope box in the first free cell.
    void AddKt();
    // The gift boxes of a new maximum (KjNum of the maximum's row); the first that finds no room is deferred.
    void AddKjBox();
    // Places deferred gift boxes while there is room.
    void ToSuppleKj();
    // The board holds RedMax or more red boxes (RedConfig row 2).
    bool HasMaxKt() const;
    // The board holds PeoMax or more gift boxes (RedConfig row 5).
    bool HasMaxKj() const;

    // The kind's row at `level`; null (logged as a configuration error) when the kind has no such row.
    // Start-up refuses sheets whose recruit, upgrade, unlock and gift levels lie outside the kind's rows, so
    // only a record saved under another sheet gets here.
    static const ArmsConfig* RowAtLevel(int kind, int level);
    // Analytics parameter: battle level + "_" + kind label of the row + "_" + its level ("3_车_2").
    static std::string SupplyParam(const ArmsConfig& row);
    // A screen point as an anchored position in the fly-in layer: minus half the screen (whole halves).
    static engine::Vector2 CentreRelative(engine::Vector2 screenPoint);

  private:
    void RefreshHas();
    void ShowFigure(const ArmsConfig& row);
    // Puts the chosen fighter into cell `key` (saves), shows it and takes the next recruit row.
    void Place(const std::string& key, const ArmsConfig& row);
    void PlaceGift(int maxLevelOfKind);
    // A linear fill of proImg from 0 to 1 over `seconds` (a plain timed tween when there is no image).
    engine::Tween FillFromEmpty(float seconds);
};
