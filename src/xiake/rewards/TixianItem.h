#pragma once
// One row of the coin cash-out list (template "Prefabs/UI/tixianItem"): a cash-out row of type 2 that asks
// for red-envelope coins (redNum x 10000) and walks through its stage conditions (a sign-in streak kept by a
// rewarded video, battle levels passed, a player level). Its progress lives in the player record
// (PlayerInfo.txDic, matched by id). When the coins and the current stage are met the withdraw button shows;
// the rows with Id 3 and 4 withdraw 3000 and 4000 coins through the account bridge.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/TixianConfig.h"

class TixianData;

class TixianItem : public engine::Component {
  public:
    static constexpr float kStageHeight = 51;  // local height of `item` with a stage
    static constexpr float kPlainHeight = 10;  // and without
    static constexpr float kCoinsPerYuan = 10000;
    static constexpr int kMaxLv = 10000;  // the level sent with the coin report

    // Set by the template.
    engine::Handle<engine::Text> tipTF, monTF, needTF, proTF, proTF1;
    engine::Handle<engine::Image> proImg, proImg1;  // coin progress, stage progress
    engine::Handle<engine::Button> signBt, tiBt;
    engine::Handle<engine::GameObject> txHui;    // shown unless the row is withdrawn
    engine::Handle<engine::RectTransform> item;  // the stage block
    engine::Handle<engine::GameObject> next;     // shown with a stage
    // Condition marks (coins, stage): first child met, second not met.
    engine::Handle<engine::RectTransform> root, root1;

    TixianConfig tiConfig;
    bool isClick = false;  // a withdrawal is pending
    bool isMan = false;    // the coins are there
    bool isFu = false;     // the stage is met
    bool isLast = false;   // the row is on its last stage
    bool canGet = false;   // not used

    // Binds signBt and tiBt.
    void Awake() override;
    // Shows the row of `config` from its progress record.
    void InitItem(const TixianConfig& config);
    void signBtClick();
    void tiBtClick();
    bool GetCan() const { return false; }
    // The row's progress record in PlayerInfo.txDic (made when missing); null before InitItem.
    TixianData* tiData() const;
    // The coins row `id` withdraws (0: it sends nothing).
    static int Coins(int id);

  private:
    void Stage(float value, int target);
    int rowId_ = 0;
};
