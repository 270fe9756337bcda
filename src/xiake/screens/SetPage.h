#pragma once
// The settings and profile page ("setPage"): the player's avatar, name, id and level, one withdraw row for
// the first cash-out tier not yet withdrawn (tiers 1 to N - 1), and the setting rows (MySetScript, SetScript)
// for vibration, music and sound and the exit row. The avatar, name and id are written by the account
// watchers of the main screen and the start page. The row is set up again on every showing and on event 456
// (a withdrawal succeeded). Closing asks for the interstitial "sz_int" when the settings pacing pair is due.
#include <any>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class UIRedItem;

class SetPage : public UIBase {
  public:
    SetPage() { type = UIType::PopUp; }

    engine::Handle<engine::Button> btn_Cancel;
    engine::Handle<engine::Image> touImg;  // avatar
    engine::Handle<engine::Text> nameTF, idTF;
    engine::Handle<engine::Text> levelTF;  // "Lv." + Play.Level
    // The withdraw row of the first tier not yet withdrawn (none when every tier is withdrawn).
    engine::Handle<UIRedItem> item;

    // Binds btn_Cancel and listens to event 456.
    void Awake() override;
    void Show() override;
    void UpDataRedUI(const std::any& ignored = {});
    // "sz_int" when due (both callbacks do nothing), then hides the page and plays "click".
    void OnClickCancel();
    // The tier the row shows: the first of tiers 1 to N - 1 not yet withdrawn, 0 when none.
    static int FirstTierToShow();

  private:
    void InitItem();
};
