#pragma once
// The set-up of a benchmark that runs the whole game: the shipped assets and settings, a save folder of its
// own under the temp folder (no fsync: the disk is not what is measured; written on the writer thread, as the
// game's runner writes them), a scripted host and a game clock
// that already has the server time (2024-05-03 10:00). Undone when it goes.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Assets.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/framework/core/GameClock.h"

struct BenchGameEnv {
    std::filesystem::path dir;
    host::ScriptedHost host;
    explicit BenchGameEnv(const std::string& tag) {
        dir = std::filesystem::temp_directory_path() /
              ("xiake-bench-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
        engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json");
        engine::SaveStore::SetFolder(dir.string());
        engine::SaveStore::SetFsync(false);
        engine::SaveStore::SetBackgroundWrites(true);
        host::Host::SetCurrent(&host);
        GameClock::year = 2024;
        GameClock::month = 5;
        GameClock::day = 3;
        GameClock::hour = 10;
        GameClock::ServerTimeSuccess = true;
    }
    ~BenchGameEnv() {
        host::Host::SetCurrent(nullptr);
        GameClock::ResetState();
        engine::SaveStore::Drain();
        engine::SaveStore::SetBackgroundWrites(false);
        engine::SaveStore::SetFsync(true);
        std::filesystem::remove_all(dir);
    }
    BenchGameEnv(const BenchGameEnv&) = delete;
    BenchGameEnv& operator=(const BenchGameEnv&) = delete;
};
