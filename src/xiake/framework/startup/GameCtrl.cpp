#include "xiake/framework/startup/GameCtrl.h"

#include <memory>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIManager.h"

namespace {
GameCtrl* g_registered = nullptr;
std::unique_ptr<GameCtrl> g_bare;  // stands in until the scene's controller wakes
}  // namespace

GameCtrl& GameCtrl::Instance() {
    if (g_registered) return *g_registered;
    if (!g_bare) g_bare = std::make_unique<GameCtrl>();
    return *g_bare;
}

void GameCtrl::Awake() {
    gameObject()->SetPersistent(true);
    g_registered = this;
    g_bare.reset();
}

void GameCtrl::OnDestroy() {
    // The test keeps a late-destroyed older controller from unregistering its successor.
    if (g_registered == this) g_registered = nullptr;
}

void GameCtrl::Start() {
    engine::Log::Info("start-up: GameCtrl plays homeBgm");
    AudioManager::Instance().PlayMusic("homeBgm");
    AudioManager::Instance().Init();
}

void GameCtrl::Update() {
    ExitDetection();
}

void GameCtrl::ExitDetection() {
    if (!engine().BackKeyDown()) return;
    engine::Log::Info("点击返回");
    if (DialogPage* dialog = UIManager::GetBase<DialogPage>())
        dialog->ShowDialog(DialogType::Out, [] { engine::Application::Quit(); });
}
