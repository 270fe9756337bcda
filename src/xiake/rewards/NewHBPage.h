#pragma once
// The red-envelope popup (page "newHBPage") through which most rewards are paid. For now only what start-up
// and the board need: InitPage logs its arguments and, standing in for a player who opens and collects at
// once, runs the open callback and then the close callback. No money is credited and nothing is shown; the
// envelope itself, its videos and the credit come with the popup.
#include <functional>
#include <string>

#include "xiake/framework/ui/UIBase.h"

class NewHBPage : public UIBase {
  public:
    using Callback = std::function<void()>;

    NewHBPage() { type = UIType::PopUp; }

    // num: the prize in percent of the current tier; adNum: the ad prize; sign: the source ("win", "new",
    // "air", "" ...); needOpenn: must be opened with a video; needDou: offers to double; callBack: run when
    // the popup closes; openCallBack: run when the envelope opens; chuanhb: the caller's flag.
    void InitPage(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                  Callback callBack, Callback openCallBack, int chuanhb = 0);
};
