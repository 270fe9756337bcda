#pragma once
// The newcomer page (page "newPeoPage"). For now only what the main screen needs: a page that shows (and logs
// it) and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class NewPeoPage : public UIBase {
  public:
    NewPeoPage() { type = UIType::PopUp; }

    void Show() override;
};
