#include "xiake/screens/StopPage.h"

#include "engine/Log.h"

void StopPage::Show() {
    engine::Log::Info("StopPage shown");
    UIBase::Show();
}
