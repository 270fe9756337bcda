#pragma once
// The share-out bonus withdrawals (page "UIBonusPanel"). For now only what the main screen needs: its red dot
// (false unless set), and a page that shows (and logs it) and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class UIBonusPanel : public UIBase {
  public:
    UIBonusPanel() { type = UIType::PopUp; }

    // The range of the day's bonus figure Play.bonusMoney, drawn by the main screen's day change.
    static constexpr float randomMin = 50;
    static constexpr float randomMax = 100;
    // The answer of GetRed until the feature computes its own: false.
    bool red = false;
    // Whether the main screen shows this feature's red dot.
    bool GetRed() const { return red; }
    void Show() override;
};
