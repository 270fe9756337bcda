// Cost of saving one record the size of the play record (every board change saves it whole), with and
// without syncing to disk, and of loading it back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/SaveStore.h"
#include "engine/Settings.h"

namespace {

using engine::Json;
using engine::SaveStore;

// About 80 scalar fields and three lists of 36 small records, like the play record with its board.
Json PlaySizedRecord() {
    Json r = Json::object();
    for (int i = 0; i < 80; ++i) {
        const std::string key = "field" + std::to_string(i);
        switch (i % 4) {
            case 0:
                r[key] = i * 1000 + 7;
                break;
            case 1:
                r[key] = i * 0.37;
                break;
            case 2:
                r[key] = i % 3 == 0;
                break;
            default:
                r[key] = "2024-05-03 12:34:" + std::to_string(10 + i % 50);
                break;
        }
    }
    for (const char* list : {"board", "squad", "tiers"}) {
        Json items = Json::array();
        for (int i = 0; i < 36; ++i)
            items.push_back({{"id", i + 1},
                             {"type", i % 3 + 1},
                             {"level", i % 12 + 1},
                             {"isGet", i % 2 == 0},
                             {"curPro", i * 0.5}});
        r[list] = std::move(items);
    }
    return r;
}

class SaveFolder {
  public:
    SaveFolder() {
        engine::Settings::SetRoot(
            {{"save", {{"password", "Bench"}, {"salt", "bench-salt-16chr"}, {"iv", "bench-iv-16-char"}}}});
        char tmpl[] = "/tmp/xiake-bench-save-XXXXXX";
        if (::mkdtemp(tmpl)) dir_ = tmpl;
        SaveStore::SetFolder(dir_);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

void BM_SaveRecord(benchmark::State& state) {
    SaveFolder folder;
    SaveStore::SetFsync(state.range(0) != 0);
    const Json record = PlaySizedRecord();
    // One frame's write: the request (a copy) and the frame-end flush.
    for (auto _ : state)
        if (!SaveStore::SaveJson("Play.dat", record) || !SaveStore::Flush())
            state.SkipWithError("save failed");
    state.counters["file_bytes"] = double(std::filesystem::file_size(SaveStore::Folder() + "/Play.dat"));
    SaveStore::SetFsync(true);
}
BENCHMARK(BM_SaveRecord)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A save request inside a frame, without the write: what each of a merge's several saves costs now.
void BM_QueueRecord(benchmark::State& state) {
    SaveFolder folder;
    const Json record = PlaySizedRecord();
    for (auto _ : state)
        if (!SaveStore::SaveJson("Play.dat", record)) state.SkipWithError("save failed");
    SaveStore::DiscardPending();
}
BENCHMARK(BM_QueueRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    SaveFolder folder;
    if (!SaveStore::SaveJson("Play.dat", PlaySizedRecord()) || !SaveStore::Flush())
        state.SkipWithError("save failed");
    for (auto _ : state) {
        Json out;
        if (SaveStore::LoadJson("Play.dat", out) != engine::LoadStatus::Ok)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
