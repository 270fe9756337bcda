#include "xiake/screens/MyMainPage.h"

#include "engine/Log.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"

namespace {
std::vector<std::string>& ToastList() {
    static std::vector<std::string> list;
    static bool registered = false;
    if (!registered) {
        // Dropped with the other run-wide state, so a test (or a second game in one process) starts empty.
        registered = true;
        SingletonRegistry::Add([] {
            ToastList().clear();
            registered = false;
        });
    }
    return list;
}
}  // namespace

void MyMainPage::Awake() {
    GameManager::Instance().mainPage = this;
}

void MyMainPage::OnDestroy() {
    GameManager& gm = GameManager::Instance();
    if (gm.mainPage.Get() == this) gm.mainPage.Reset();
}

void MyMainPage::ShowTip(const std::string& text) {
    engine::Log::Info("toast: " + text);
    ToastList().push_back(text);
}

const std::vector<std::string>& MyMainPage::Toasts() {
    return ToastList();
}
