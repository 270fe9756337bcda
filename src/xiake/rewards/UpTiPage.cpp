#include "xiake/rewards/UpTiPage.h"

#include "engine/Log.h"

void UpTiPage::Show() {
    engine::Log::Info("UpTiPage shown");
    UIBase::Show();
}
