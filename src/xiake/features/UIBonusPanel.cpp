#include "xiake/features/UIBonusPanel.h"

#include "engine/Log.h"

void UIBonusPanel::Show() {
    engine::Log::Info("UIBonusPanel shown");
    UIBase::Show();
}
