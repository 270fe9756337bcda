#pragma once
// The dividend page's daily tasks (page "dayFHPage"). For now only what the main screen needs: a page that
// shows (and logs it) and closes; its content comes with the feature.
#include "xiake/framework/ui/UIBase.h"

class DayFHPage : public UIBase {
  public:
    DayFHPage() { type = UIType::PopUp; }

    void Show() override;
};
