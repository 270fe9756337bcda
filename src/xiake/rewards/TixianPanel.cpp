#include "xiake/rewards/TixianPanel.h"

#include "engine/Log.h"

void TixianPanel::Show() {
    engine::Log::Info("TixianPanel shown");
    UIBase::Show();
}
