#include "xiake/features/UITaskPanel.h"

#include "engine/Log.h"

void UITaskPanel::Show() {
    engine::Log::Info("UITaskPanel shown");
    UIBase::Show();
}
