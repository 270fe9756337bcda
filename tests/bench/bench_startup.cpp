// Start-up's data work: every configuration sheet and every saved record loaded (a later launch), and one
// save of the play record with and without fsync.
//
// BM_ColdStartToMainScreen is a first launch as the runner makes it (the headless runner's services: the
// desktop host, the embedded time server, durable saves into an empty folder): the wall time from nothing
// to the first frame with the main screen up, frames stepped as fast as they run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/Game.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
struct Env {
    std::filesystem::path dir;
    host::ScriptedHost host;
    Env() {
        dir = std::filesystem::temp_directory_path() / ("xiake-bench-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
        engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json");
        engine::SaveStore::SetFolder(dir.string());
        host::Host::SetCurrent(&host);
    }
    ~Env() {
        host::Host::SetCurrent(nullptr);
        std::filesystem::remove_all(dir);
    }
};

// What start-up loads: the sheets and every record (made on a first launch).
void LoadGameData() {
    SingletonRegistry::ResetAll();
    StaticData::Instance().InitInfo();
    SaveData::Instance().InitInfo();
}

void BM_StartupLoadsSheetsAndRecords(benchmark::State& state) {
    Env env;
    engine::Engine eng;
    LoadGameData();  // first launch: makes the records
    PlayUtil::SavePlayData();
    engine::SaveStore::Flush();
    for (auto _ : state) {
        LoadGameData();
        engine::SaveStore::Flush();  // what start-up saved is written at the first frame's end
        benchmark::DoNotOptimize(PlayUtil::Instance().play.FightLevel);
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_StartupLoadsSheetsAndRecords)->Unit(benchmark::kMillisecond);

void BM_SavePlayRecord(benchmark::State& state) {
    Env env;
    engine::Engine eng;
    LoadGameData();
    engine::SaveStore::SetFsync(state.range(0) != 0);
    // A merge saves the play record at five of its steps; the frame's end writes it once.
    const int saves = int(state.range(1));
    for (auto _ : state) {
        for (int i = 0; i < saves; ++i) PlayUtil::SavePlayData();
        engine::SaveStore::Flush();
    }
    engine::SaveStore::SetFsync(true);
    SingletonRegistry::ResetAll();
}
// What a save of the play record costs before any file is touched: the copy the game's save takes, then
// the encoding and sealing the writer thread does ("file_bytes" is the record's size on disk).
void BM_EncodePlayRecord(benchmark::State& state) {
    Env env;
    engine::Engine eng;
    LoadGameData();
    size_t bytes = 0;
    for (auto _ : state) {
        PlayUtil::SavePlayData();
        const auto sealed = engine::SaveStore::SealQueued("Play.dat");
        if (!sealed) {
            state.SkipWithError("the play record cannot be encoded");
            break;
        }
        bytes = sealed->size();
    }
    state.counters["file_bytes"] = double(bytes);
    engine::SaveStore::DiscardPending();
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_EncodePlayRecord)->Unit(benchmark::kMicrosecond);

void BM_ColdStartToMainScreen(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("xiake-bench-cold-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        const auto start = std::chrono::steady_clock::now();
        {
            app::Options o;
            o.headless = true;
            o.saveDir = dir.string();
            o.assetDir = XIAKE_SOURCE_DIR "/assets";
            app::Game game(o);
            std::string error;
            engine::Log::SetEcho(false);
            if (!game.Boot(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            for (frames = 0; frames < 600; ++frames) {
                game.Frame();
                MyMainPage* page = GameManager::Instance().mainPage.Get();
                if (page && page->gameObject()->activeInHierarchy()) break;
            }
            const auto shown = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        }
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ColdStartToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK(BM_SavePlayRecord)
    ->ArgsProduct({{1, 0}, {1, 5}})
    ->ArgNames({"fsync", "saves"})
    ->Unit(benchmark::kMicrosecond);
}  // namespace
