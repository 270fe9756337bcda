#include "xiake/features/UIMoneyGodPanel.h"

#include "engine/Log.h"

void UIMoneyGodPanel::Show() {
    engine::Log::Info("UIMoneyGodPanel shown");
    UIBase::Show();
}
