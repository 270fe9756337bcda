#pragma once
// The fighter offer (popup page "GetPeoPage") in four modes: Kj claims a gift box for the rewarded video
// "kj_video", AddPeo gives 20 more recruits of an empty recruit bar for "bc_car_video", Up gives the free
// recruits of a new highest level and TurnAdd the free recruits won on the turntable. A completed video runs
// the extra callback, the reward and then the red-envelope popup with the empty sign; the free modes pay on
// either button. Each callback runs at most once; the page stays open until the video completes. A video
// settles only the offer it was asked for: one that ends after the page showed another offer pays nothing.
#include <functional>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/board/GetPeoType.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/ui/UIBase.h"

class BotanyBase;

class GetPeoPage : public UIBase {
  public:
    using Callback = std::function<void()>;

    GetPeoPage() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btn_OK, freeBt, btn_Cancel;  // video, free claim, cancel
    engine::Handle<engine::Text> topTF;                         // the title
    engine::Handle<BotanyBase> curItem;                         // the card of the offered fighter

    Callback call;      // the reward, run at most once
    Callback ziDingYi;  // run once before the reward after a video
    ArmsConfig curArms;
    GetPeoType peoType = GetPeoType::Kj;  // the mode (the page's own `type` is its UIType)
    int turnNum = 0;
    int upNum = 0;

    void Awake() override;
    // c: the reward; t: the mode; turnN: the turntable's count (TurnAdd); d: the extra callback (or none);
    // num: the count of Up.
    void ShowDialog(const ArmsConfig& curC, Callback c, GetPeoType t, int turnN, Callback d, int num);
    // Hides the page, the feed ad and the banner.
    void Hide() override;

    // The video and free buttons.
    void OkClick();
    void CancelClick();

  private:
    void Pay();

    int showing_ = 0;  // counts the offers shown; a video answer belongs to the one it was asked in
};
