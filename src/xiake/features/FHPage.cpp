#include "xiake/features/FHPage.h"

#include "engine/Log.h"

void FHPage::Show() {
    engine::Log::Info("FHPage shown");
    UIBase::Show();
}
