#include "xiake/features/PigMoneyUI.h"

#include "engine/Log.h"

void PigMoneyUI::Show() {
    engine::Log::Info("PigMoneyUI shown");
    UIBase::Show();
}
