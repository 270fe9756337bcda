#include "xiake/screens/StartPage.h"

#include "engine/Log.h"

void StartPage::Show() {
    UIBase::Show();
    engine::Log::Info("StartPage shown");
}
