#pragma once
// The settings and profile page (page "setPage"). For now only what the main screen needs: a page that shows
// (and logs it) and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class SetPage : public UIBase {
  public:
    SetPage() { type = UIType::PopUp; }

    void Show() override;
};
