#include "xiake/features/SignPanel.h"

#include "engine/Log.h"

void SignPanel::Show() {
    engine::Log::Info("SignPanel shown");
    UIBase::Show();
}
