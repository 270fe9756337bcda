#pragma once
// The fighter offer (page "GetPeoPage"). For now only what the board and the recruit bars need, without a
// dialog on screen: the free modes (Up, TurnAdd) pay at once; the video modes (Kj: "kj_video", AddPeo:
// "bc_car_video") ask for the rewarded video and, when it completes, run the extra callback, the reward and
// the red-envelope popup with the empty sign. The dialog's card, texts, buttons and ads come with the offer.
#include <functional>

#include "engine/Handle.h"
#include "xiake/board/GetPeoType.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/ui/UIBase.h"

class BotanyBase;

class GetPeoPage : public UIBase {
  public:
    using Callback = std::function<void()>;

    GetPeoPage() { type = UIType::PopUp; }

    engine::Handle<BotanyBase> curItem;  // the dialog's card; unset until the dialog exists
    Callback call;                       // the reward, run at most once
    Callback ziDingYi;                   // run before the reward after a video
    ArmsConfig curArms;
    GetPeoType peoType = GetPeoType::Kj;  // the mode (the page's own `type` is its UIType)
    int turnNum = 0;
    int upNum = 0;

    void ShowDialog(const ArmsConfig& curC, Callback c, GetPeoType t, int turnN, Callback d, int num);

  private:
    void Pay();
};
