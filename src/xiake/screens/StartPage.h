#pragma once
// The first page shown (a Normal page). For now it only notes that it was shown; logging in and handing over
// to the main screen come with the start page itself.
#include "xiake/framework/ui/UIBase.h"

class StartPage : public UIBase {
  public:
    StartPage() { type = UIType::Normal; }
    void Show() override;
};
