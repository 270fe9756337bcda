// One frame of the main screen in play: the whole scene built as the game builds it, a full board of twelve
// fighters, the three recruit bars refilling and auto-merge running (it scans the board once a second). In
// the "merging" variant every scan finds a pair and merges it (and saves the play record); the board is
// filled again outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchGameEnv.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "scene/SceneBuilder.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Twelve fighters: distinct levels (no pair to merge), or six equal pairs.
void FillBoard(MyMainPage* page, bool pairs) {
    TypeRoles& car = PlayUtil::Instance().play.solDic.at(RoleType::Car);
    for (int i = 1; i <= TypeRoles::kCells; ++i) {
        const int level = pairs ? (i + 1) / 2 : i;
        car.boxItem[TypeRoles::BoxKey(i)] =
            OneRoleData(BoxState::SOLDIER, *StaticData::Instance().FindArms(int(RoleType::Car), level));
    }
    page->ShowSolItem(RoleType::Car);
}

// Every bar below its maximum, so each one runs its refill.
void EmptyBars(MyMainPage* page) {
    for (auto& [kind, roles] : PlayUtil::Instance().play.solDic) {
        roles.isLock = false;
        roles.curHas = 0;
    }
    for (auto& h : page->buys)
        if (BuySoldierScript* bar = h.Get()) bar->StartAdd();
}

void BM_MainScreenFrame(benchmark::State& state) {
    const bool merging = state.range(0) != 0;
    BenchGameEnv env("main");
    SingletonRegistry::ResetAll();
    engine::Engine eng;
    engine::Log::SetEcho(false);
    eng.BeginLoading();
    scene::BuildScene();
    eng.FinishLoading();
    eng.RunFor(1.1, kFrame);  // the start page hands over
    MyMainPage* page = GameManager::Instance().mainPage.Get();
    if (!page || !page->gameObject()->activeSelf()) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    for (auto& [kind, roles] : PlayUtil::Instance().play.solDic) roles.isLock = false;
    page->UpdateUI();
    FillBoard(page, merging);
    EmptyBars(page);
    page->autoTime = 1 << 30;
    page->StartAutoHe();
    eng.RunFrames(60, kFrame);

    int64_t frames = 0;
    for (auto _ : state) {
        eng.Step(kFrame);
        if (++frames % 60 == 0) {
            // Outside the timing: the board full again, the bars below their maximum, a short log.
            state.PauseTiming();
            FillBoard(page, merging);
            if (frames % 3000 == 0) EmptyBars(page);
            engine::Log::Clear();
            state.ResumeTiming();
        }
    }
    eng.DestroyAll();
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MainScreenFrame)->Arg(0)->Arg(1)->ArgName("merging")->Unit(benchmark::kMicrosecond);
}  // namespace
