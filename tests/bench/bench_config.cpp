// StaticData::InitInfo on the shipped configuration: all 23 sheets, the lookup tables, the preset levels and
// the start-up checks. Goal: well under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "xiake/framework/config/StaticData.h"

namespace {

// The shipped assets: $XIAKE_ASSET_DIR, else the source tree's assets folder.
std::string AssetDir() {
    if (const char* env = std::getenv("XIAKE_ASSET_DIR")) return env;
#ifdef XIAKE_SOURCE_DIR
    return XIAKE_SOURCE_DIR "/assets";
#else
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/bench/")) + "/assets";
#endif
}

void BM_StaticDataInitInfo(benchmark::State& state) {
    engine::Assets::SetRoots(AssetDir());
    StaticData data;
    for (auto _ : state) {
        data.InitInfo();
        benchmark::DoNotOptimize(data.armsDic.size());
        engine::Log::Clear();
    }
}
BENCHMARK(BM_StaticDataInitInfo)->Unit(benchmark::kMillisecond);

}  // namespace
