/*
 * Brings the engine and its services up in a fixed order, runs frames and takes everything down
 * again. Boot must come before Frame, which steps the engine Boot creates. Settings, save folder
 * and platform are in place before the services are configured, and the services before the scene
 * is built.
 */
#include "app/Game.h"

#include <filesystem>

#include "app/Dump.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/GameServer.h"
#include "host/Host.h"
#include "scene/SceneBuilder.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/ui/widgets/ShowFPS.h"

#ifndef XIAKE_DEFAULT_ASSET_DIR
#define XIAKE_DEFAULT_ASSET_DIR "assets"
#endif

namespace app {

Game::Game(Options options) : options_(std::move(options)) {}

Game::~Game() {
    // Objects go first, while the services still exist; the drain follows, so saves queued during
    // their destruction are covered too. If Boot never ran there is no engine, hence the test.
    if (engine_) engine_->DestroyAll();
    engine::SaveStore::Drain();
    engine::SaveStore::SetBackgroundWrites(false);
    SingletonRegistry::ResetAll();
    engine::PlayerPrefs::Close();
    host_.reset();
    server_.reset();
    engine_.reset();
}

void Game::SetHost(std::unique_ptr<host::Host> h) {
    host_ = std::move(h);
    // SetCurrent gets a plain pointer while the game keeps ownership. It must be read from the
    // member, since h is null after the move.
    host::Host::SetCurrent(host_.get());
}

void Game::SetServer(std::unique_ptr<host::GameServer> s) {
    server_ = std::move(s);
}

bool Game::Boot(std::string& error) {
    namespace fs = std::filesystem;
    engine::EngineConfig cfg;
    cfg.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(cfg);

    const std::string assets = options_.assetDir.empty() ? XIAKE_DEFAULT_ASSET_DIR : options_.assetDir;
    engine::Assets::SetRoots(assets, options_.resources);
    engine::Settings::Load(engine::Assets::AssetPath("settings.json"));
    // Overrides come after the file is loaded, so they win. Text that parses as JSON keeps its
    // JSON type and the rest becomes a string: 2 is stored as a number, abcde as text.
    for (const auto& [path, text] : options_.settings) {
        engine::Json value = engine::Json::parse(text, nullptr, false);
        engine::Settings::Set(path, value.is_discarded() ? engine::Json(text) : std::move(value));
    }

    std::error_code ec;
    // A folder that already exists is not an error.
    fs::create_directories(options_.saveDir, ec);
    if (ec) {
        error = "cannot create the save folder " + options_.saveDir + ": " + ec.message();
        return false;
    }
    engine::PlayerPrefs::Open((fs::path(options_.saveDir) / "prefs.json").string());
    engine::SaveStore::SetFolder(options_.saveDir);
    // A frame's records are written while the next frame runs (pause and quit wait for them).
    engine::SaveStore::SetBackgroundWrites(true);

    // --platform wins over the setting; the engine reset the application state when it was made.
    engine::RuntimePlatform platform = host::Host::PlatformFromSettings();
    if (!options_.platform.empty()) engine::Application::ParsePlatform(options_.platform, platform);
    engine::Application::SetPlatform(platform);
    engine::Screen::SetSize(options_.screenW, options_.screenH);

    if (!ConfigureServices(*this, error)) return false;

    engine_->BeginLoading();
    scene::BuildScene();
    engine_->FinishLoading();
    // Read after FinishLoading, so an error recorded in either step ends the boot before the load
    // hooks run.
    if (!scene::StartupError().empty()) {
        error = scene::StartupError();
        return false;
    }
    scene::RunLoadHooks();
    if (options_.showFps) engine::GameObject::Create("ShowFPS")->AddComponent<ShowFPS>();
    return true;
}

void Game::Frame(double dt) {
    engine_->Step(dt);
}

}  // namespace app
