#pragma once
// One row of the settings page as a pair of buttons: kaiBt is shown while the row's setting is on, guanBt
// while it is off, and either flips it (applied to the audio at once, saved in the player record). The exit
// row (type Out) has one button, itemBt, that asks for confirmation and quits.
//
// A row reads the record when it starts and after each press; another row of the same setting is not
// refreshed by it. Every row plays "click" when it first starts.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "xiake/screens/SetType.h"

class MySetScript : public engine::Component {
  public:
    SetType type = SetType::Vib;
    engine::Handle<engine::Button> itemBt;  // the exit row's button
    engine::Handle<engine::Button> kaiBt;   // shown while the setting is on
    engine::Handle<engine::Button> guanBt;  // shown while it is off

    void Start() override;
    // kaiBt visible exactly when the setting is on, guanBt exactly when it is off.
    void UpDUI();
    // Flips the setting, applies it (AudioManager::Init), shows the buttons for it and saves the record.
    void KaiBtClick();
    // "click", then the exit dialog (DialogType::Out) whose confirmation quits.
    void ItemBtClick();

    // The player-record flag a row type switches; null for the exit row.
    static bool* Setting(SetType t);
};
