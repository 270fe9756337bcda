#pragma once
// The withdraw page with its tier rows (page "UIRedPanel"). For now only what the main screen needs: its red
// dot (false unless set); the rows and the withdrawals come with the page.
#include "xiake/framework/ui/UIBase.h"

class UIRedPanel : public UIBase {
  public:
    UIRedPanel() { type = UIType::PopUp; }

    // The answer of GetRed until the feature computes its own: false.
    bool red = false;
    // Whether the main screen shows this feature's red dot.
    bool GetRed() const { return red; }
    // Shows the page (and logs it).
    void Show() override;
};
