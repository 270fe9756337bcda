#pragma once
// The level-up cash-out page ("upTiPage", a merge-lock popup), opened by the main screen's upgrade button:
// the player's level and experience bar and a fixed set of rows (UpItem), each a cash amount with a level
// or progress condition. Every showing refreshes the header and the rows; so does every withdrawal result.
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class UpItem;

class UpTiPage : public UIBase {
  public:
    UpTiPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_Cancel;
    engine::Handle<engine::Text> levTF, levTF1;  // PlayerInfo.lev
    engine::Handle<engine::Image> jinPre;        // fill: exp / maxExp of the level's row
    engine::Handle<engine::Image> touxiang;      // not touched by the code
    std::vector<engine::Handle<UpItem>> items;

    // Binds btn_Cancel to OnClickCancel.
    void Awake() override;
    void Show() override;
    void Hide() override;
    void OnClickCancel();
    // Refreshes the header and every row.
    void InitRed();
};
