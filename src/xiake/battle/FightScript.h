#pragma once
// The fight button on the main screen: how many fighters the next battle level needs ("本场战役需要" n
// "名侠客参战") and how many the squad has ("count/need"). Once the squad is complete (canAdd false) the
// texts shrink away and the emblem grows in; reaching the need by a merge also plays the ready badge once.
// A press with an incomplete squad only toasts; with a complete one it sends the launch analytics and
// launches the battle through the main screen. Presses while a battle runs are ignored.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/LevelConfig.h"

class FightScript : public engine::Component {
  public:
    // Set by the scene.
    engine::Handle<engine::Button> fightBt;
    engine::Handle<engine::Text> needTF;
    engine::Handle<engine::Text> numTF;
    engine::Handle<engine::GameObject> startImg;  // the ready badge
    engine::Handle<engine::GameObject> fly;       // the button's emblem

    bool canAdd = true;  // the battle squad still needs fighters
    LevelConfig l;       // the row of Play.FightLevel, read by InitFight

    // Binds the button and hides the badge.
    void Start() override;
    // Full set-up for the current battle level.
    void InitFight();
    // Refresh after a fighter joined the squad.
    void UpdataFight();
    void FightBtOnClick();

  private:
    int SquadCount() const;
    void ShrinkTexts();
    void GrowEmblem();
    void SetInteractable(bool on);
};
