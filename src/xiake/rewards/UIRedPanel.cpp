#include "xiake/rewards/UIRedPanel.h"

#include "engine/Log.h"

void UIRedPanel::Show() {
    engine::Log::Info("UIRedPanel shown");
    UIBase::Show();
}
