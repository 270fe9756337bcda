#include "xiake/board/UpPage.h"

#include <string>
#include <utility>

#include "engine/Log.h"

void UpPage::ShowDialog(const ArmsConfig& curC, const ArmsConfig& newC, Callback c) {
    curArms = curC;
    newArms = newC;
    call = std::move(c);
    engine::Log::Info("UpPage::ShowDialog " + std::to_string(curC.ID()) + " -> " + std::to_string(newC.ID()));
    if (Callback run = std::exchange(call, {})) run(curArms);
}
