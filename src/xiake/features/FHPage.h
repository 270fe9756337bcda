#pragma once
// The dividend page (page "fhPage"). For now only what the main screen needs: a page that shows (and logs it)
// and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class FHPage : public UIBase {
  public:
    FHPage() { type = UIType::PopUp; }

    void Show() override;
};
