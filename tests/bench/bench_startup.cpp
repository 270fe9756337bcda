// Start-up's data work: every configuration sheet and every saved record loaded (a later launch), and one
// save of the play record with and without fsync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"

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

void BM_StartupLoadsSheetsAndRecords(benchmark::State& state) {
    Env env;
    engine::Engine eng;
    SingletonRegistry::ResetAll();
    StaticData::Instance().InitInfo();
    SaveData::Instance().InitInfo();  // first launch: makes the records
    PlayUtil::SavePlayData();
    engine::SaveStore::Flush();
    for (auto _ : state) {
        SingletonRegistry::ResetAll();
        StaticData::Instance().InitInfo();
        SaveData::Instance().InitInfo();
        engine::SaveStore::Flush();  // what start-up saved is written at the first frame's end
        benchmark::DoNotOptimize(PlayUtil::Instance().play.FightLevel);
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_StartupLoadsSheetsAndRecords)->Unit(benchmark::kMillisecond);

void BM_SavePlayRecord(benchmark::State& state) {
    Env env;
    engine::Engine eng;
    SingletonRegistry::ResetAll();
    StaticData::Instance().InitInfo();
    SaveData::Instance().InitInfo();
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
BENCHMARK(BM_SavePlayRecord)
    ->ArgsProduct({{1, 0}, {1, 5}})
    ->ArgNames({"fsync", "saves"})
    ->Unit(benchmark::kMicrosecond);
}  // namespace
