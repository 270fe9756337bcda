/*
 * Runs start-up in two stages: Awake loads configuration, checks the save settings, then loads
 * saves and atlases, and Start makes the ad request. A failure in the first two steps stores its
 * reason in the text behind FatalError, asks the application to quit and leaves ready_ false.
 */
#include "xiake/framework/startup/MainGame.h"

#include <exception>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/SaveData.h"
#include "xiake/framework/ui/AtlasManager.h"

namespace {
// The function-local static is built on first use, so the text exists whenever a caller asks for
// it.
std::string& Fatal() {
    static std::string text;
    return text;
}
}  // namespace

const std::string& MainGame::FatalError() {
    return Fatal();
}
void MainGame::ClearFatalError() {
    Fatal().clear();
}

void MainGame::Awake() {
    engine::Application::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(60);
    try {
        engine::Log::Info("start-up: StaticData::InitInfo");
        StaticData::Instance().InitInfo();
    } catch (const std::exception& e) {
        // Running half-configured would only fail later and further from the cause.
        Fatal() = e.what();
        engine::Log::Error(std::string("start-up stopped: ") + e.what());
        engine::Application::Quit();
        // Returning here keeps SaveData from building records on a configuration that did not
        // load.
        return;
    }
    // Bad save settings would start a game in which every save fails: stop like a bad sheet.
    if (std::string why; !engine::SaveStore::CheckSettings(why)) {
        Fatal() = "存档设置错误: " + why;
        engine::Log::Error("start-up stopped: " + Fatal());
        engine::Application::Quit();
        return;
    }
    engine::Log::Info("start-up: SaveData::InitInfo");
    SaveData::Instance().InitInfo();
    engine::Log::Info("start-up: AtlasManager::Init");
    AtlasManager::Instance().Init();
    ready_ = true;
}

void MainGame::Start() {
    // Start can still be called after a failed Awake, so ready_ holds back the ad request.
    if (!ready_) return;
    engine::Log::Info("start-up: AdControl::GetAdInfo");
    AdControl::Instance().GetAdInfo();
}
