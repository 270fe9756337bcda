#pragma once
// The pause page of a level ("stopPage"), opened only by the main screen's stop button: the player record's
// Level and the choice to continue, restart or go home. Restart asks for the "level_fail" interstitial when
// the fail pacing pair allows it at PlayerInfo.Level, and closes when the host answers; home removes the
// level view, closes and reports the level's time to the host ("meCountLevel", type 3).
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class StopPage : public UIBase {
  public:
    static constexpr int kLevelType = 3;  // the level report's type for a level left home

    StopPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> keepBt, retuBt, homeBt, closeBt;
    engine::Handle<engine::Text> lev;  // PlayerInfo.Level

    // Binds the four buttons.
    void Awake() override;
    void Show() override;
    void KeepBtOnClick();
    void CloseBtOnClick();
    void RetuBtOnClick();
    void HomeBtOnClick();

  private:
    void Restart();
};
