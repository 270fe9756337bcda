#include "xiake/features/TurntablePanel.h"

#include "engine/Log.h"

void TurntablePanel::Show() {
    engine::Log::Info("TurntablePanel shown");
    UIBase::Show();
}
