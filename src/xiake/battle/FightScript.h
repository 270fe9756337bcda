#pragma once
// The fight button on the main screen: how many fighters the next battle level needs ("本场战役需要" n
// "名侠客参战") and how many the squad has ("count/need"). For now only what start-up and the board need: the
// texts and canAdd (the squad still needs fighters), and the toast of a press while the squad is
// incomplete; the ready badge, its animations and the launch come with the battle.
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
    // canAdd and the count text from the squad's size.
    void ShowCount();
};
