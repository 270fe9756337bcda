#include "xiake/screens/SetPage.h"

#include "engine/Log.h"

void SetPage::Show() {
    engine::Log::Info("SetPage shown");
    UIBase::Show();
}
