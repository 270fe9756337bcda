#pragma once
// The level-up cash-out page (page "upTiPage"), opened by the main screen's upgrade button. For now only what
// the main screen needs: the page shows (and logs it) and its close button hides it; its content comes with
// the page.
#include "xiake/framework/ui/UIBase.h"

class UpTiPage : public UIBase {
  public:
    UpTiPage() { type = UIType::PopUp; }

    void Show() override;
};
