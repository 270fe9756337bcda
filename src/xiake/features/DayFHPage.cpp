#include "xiake/features/DayFHPage.h"

#include "engine/Log.h"

void DayFHPage::Show() {
    engine::Log::Info("DayFHPage shown");
    UIBase::Show();
}
