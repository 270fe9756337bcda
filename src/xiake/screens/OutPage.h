#pragma once
// The exit confirmation page ("outPage"): showing it asks for the interstitial "exit_game" every time (not
// paced); btn_OK quits the game at once, btn_Cancel closes the page. The game's own code opens it nowhere;
// the back key and the settings page's exit row use the exit dialog instead.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "xiake/framework/ui/UIBase.h"

class OutPage : public UIBase {
  public:
    OutPage() { type = UIType::PopUp; }

    engine::Handle<engine::Button> btn_OK, btn_Cancel;

    // Binds btn_OK and btn_Cancel.
    void Awake() override;
    void Show() override;
    void Hide() override;
    void OnClickOK();
    void OnClickCancel();
};
