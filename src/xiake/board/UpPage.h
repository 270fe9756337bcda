#pragma once
// The free-upgrade offer (popup page "UpPage"): a recruit may become a fighter some levels higher for the
// rewarded video "free_sj_video". The callback receives, once, the row the player ends with: the upgraded row
// after the video, the current row on cancel. A video settles only the offer it was asked for: one that ends
// after that offer was cancelled or replaced by another pays nothing.
#include <functional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/ui/UIBase.h"

class BotanyBase;

class UpPage : public UIBase {
  public:
    using Callback = std::function<void(const ArmsConfig&)>;

    UpPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_OK, btn_Cancel;
    engine::Handle<engine::Text> topTF, neiTF;
    engine::Handle<BotanyBase> curItem, newItem;  // the current and the upgraded fighter

    Callback call;
    ArmsConfig curArms, newArms;

    void Awake() override;
    void ShowDialog(const ArmsConfig& curC, const ArmsConfig& newC, Callback c);
    // Hides the page and the feed ad.
    void Hide() override;

    void OkClick();
    void CancelClick();

  private:
    std::string Param() const;
    void Pay(const ArmsConfig& row);

    int showing_ = 0;  // counts the offers shown; a video answer belongs to the one it was asked in
};
