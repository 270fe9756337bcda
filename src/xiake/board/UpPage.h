#pragma once
// The free-upgrade offer (page "UpPage"). For now only what the recruit bars need, without a dialog on
// screen: the offer ends as a cancel would, the callback receiving the current row. The dialog, its video and
// the upgraded row come with the offer.
#include <functional>

#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/ui/UIBase.h"

class UpPage : public UIBase {
  public:
    using Callback = std::function<void(const ArmsConfig&)>;

    UpPage() { type = UIType::PopUp; }

    Callback call;
    ArmsConfig curArms, newArms;

    void ShowDialog(const ArmsConfig& curC, const ArmsConfig& newC, Callback c);
};
