#include "xiake/features/NewPeoPage.h"

#include "engine/Log.h"

void NewPeoPage::Show() {
    engine::Log::Info("NewPeoPage shown");
    UIBase::Show();
}
