#pragma once
// The coin cash-out list (page "tixianPanel"), opened by the main screen's withdraw button. For now only what
// the main screen needs: the page shows (and logs it) and its close button hides it; its content comes with
// the page.
#include "xiake/framework/ui/UIBase.h"

class TixianPanel : public UIBase {
  public:
    TixianPanel() { type = UIType::PopUp; }

    void Show() override;
};
