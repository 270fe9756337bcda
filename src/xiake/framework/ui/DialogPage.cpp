#include "xiake/framework/ui/DialogPage.h"

#include "engine/Log.h"

void DialogPage::ShowDialog(DialogType d, std::function<void()> c) {
    dType = d;
    call = std::move(c);
    ++shown;
    engine::Log::Info("dialog shown: " + std::to_string(int(d)));
}

void DialogPage::SureBtOnClick() {
    // Cleared before the call, so a callback that opens the dialog again keeps its new callback.
    auto c = std::move(call);
    call = nullptr;
    if (c) c();
}
