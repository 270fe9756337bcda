#pragma once
// The pause page (page "stopPage"). For now only what the main screen needs: a page that shows (and logs it)
// and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class StopPage : public UIBase {
  public:
    StopPage() { type = UIType::PopUp; }

    void Show() override;
};
