#pragma once
// The money god (page "UIMoneyGodPanel"). For now only what the main screen needs: its red dot (false unless
// set), and a page that shows (and logs it) and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class UIMoneyGodPanel : public UIBase {
  public:
    UIMoneyGodPanel() { type = UIType::PopUp; }

    // The answer of GetRed until the feature computes its own: false.
    bool red = false;
    // Whether the main screen shows this feature's red dot.
    bool GetRed() const { return red; }
    void Show() override;
};
