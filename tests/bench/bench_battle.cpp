// A whole battle of the largest shipped level (the most units, squad and enemies together), simulated
// headless at 1/60 s frames from the fight button to its end (the popup shown): how many times faster than
// real time it runs ("x_realtime"), and the mean frame cost of its busiest second ("busiest_us").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "BenchGameEnv.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "scene/SceneBuilder.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/FightScript.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

// One prepared battle. The engine is owned here and the page is a plain pointer into its scene, so
// the page must not be used once the engine is gone.
struct Game {
    std::unique_ptr<engine::Engine> eng;
    MyMainPage* page = nullptr;
    int level = 1;
    size_t units = 0;
};

// The level with the most units, its squad filled with fighters of its strongest enemy's level.
bool Prepare(Game& g) {
    // The singletons outlive an engine, so what an earlier round left in them is cleared before
    // the new scene is built.
    SingletonRegistry::ResetAll();
    g.eng = std::make_unique<engine::Engine>();
    engine::Log::SetEcho(false);
    g.eng->BeginLoading();
    scene::BuildScene();
    g.eng->FinishLoading();
    // Lets the start of the game play out for 1.1 s of game time; the main page is expected to be
    // there afterwards, and a null page makes the benchmark stop with an error.
    g.eng->RunFor(1.1, kFrame);
    g.page = GameManager::Instance().mainPage.Get();
    if (!g.page) return false;
    FightManager* m = FightManager::Instance();
    Play& play = PlayUtil::Instance().play;
    int best = 1, bestLevel = 1;
    size_t most = 0;
    for (const LevelConfig& row : StaticData::Instance().GetInfoList<LevelConfig>()) {
        // Set before InitEnemyPos, because the enemy list read after it is meant to be this
        // level's.
        play.FightLevel = row.Level();
        m->InitEnemyPos(8);
        // Enemies plus as many squad fighters as EnemyNum allows: 12 enemies and an EnemyNum of 8
        // would count as 20 units.
        const size_t n = m->nowLevelEnemies.size() + size_t(row.EnemyNum());
        // Strictly more, so the first of several equally large levels is kept.
        if (n > most) {
            most = n;
            best = row.Level();
            bestLevel = 1;
            for (const ArmyData& d : m->nowLevelEnemies) bestLevel = std::max(bestLevel, d.level);
        }
    }
    // The scan leaves the last row's level behind, so the chosen one is put back before the squad
    // and the fight are set up.
    play.FightLevel = best;
    g.level = best;
    g.units = most;
    const LevelConfig* row = StaticData::Instance().GetInfo<LevelConfig>(best);
    // The army types go round 0, 1, 2, so a squad of 8 gets 3, 3 and 2 of them. All fighters share
    // the strongest enemy's level, capped at 50.
    for (int i = 0; i < row->EnemyNum(); ++i)
        m->AddNewPlayer(FightManager::ArmyType(i % 3), std::min(50, bestLevel));
    g.page->fightBt->InitFight();
    return true;
}

void BM_BattleOfTheLargestLevel(benchmark::State& state) {
    BenchGameEnv env("battle");
    // Times and frames add up over all rounds, while the busiest second is the worst of any round.
    double simulated = 0, wall = 0, busiest = 0;
    int busiestSecond = 0;
    int level = 0;
    size_t units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game g;
        if (!Prepare(g)) {
            state.SkipWithError("the main screen did not open");
            return;
        }
        level = g.level;
        units = g.units;
        FightManager* m = FightManager::Instance();
        state.ResumeTiming();
        // A clock of its own beside the library's: the counters need the time of the battle alone,
        // including the click that starts it.
        const auto start = Clock::now();
        g.page->FightBtOnClick();
        std::map<int, std::pair<double, int>> perSecond;  // second -> (seconds spent, frames)
        int frames = 0;
        bool started = false;
        // A limit of 36,000 frames, ten minutes of game time, so a battle that does not end cannot
        // hang the benchmark.
        while (frames < 60 * 600) {
            const auto t0 = Clock::now();
            g.eng->Step(kFrame);
            const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
            // Whole division groups frames by simulated second: frames 0 to 59 go to second 0,
            // frame 60 to second 1.
            auto& s = perSecond[frames / 60];
            s.first += spent;
            s.second += 1;
            ++frames;
            // Stays true once set. An empty player list means the end only after fighting has been
            // seen; before that it could stop the loop too early.
            started = started || m->isFighting;
            if (started && m->players.empty()) break;  // the end has cleaned up; its popup is shown
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += frames * kFrame;
        for (auto& [sec, s] : perSecond) {
            // Divided by the frames really run, since the last second is usually cut short: 30
            // frames taking 6 ms give 200 us each.
            const double mean = s.first / s.second;
            if (mean > busiest) {
                busiest = mean;
                busiestSecond = sec;
            }
        }
        // Teardown is kept out of the timing, and the engine goes before the singletons its
        // objects may still use.
        state.PauseTiming();
        g.eng.reset();
        SingletonRegistry::ResetAll();
        state.ResumeTiming();
    }
    state.counters["level"] = level;
    state.counters["units"] = double(units);
    // Simulated over real time: 40 s of battle worked through in 0.5 s gives 80.
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["busiest_us"] = busiest * 1e6;
    state.counters["busiest_second"] = busiestSecond;
    state.counters["mean_frame_us"] = simulated > 0 ? wall / (simulated * 60) * 1e6 : 0;
    state.counters["battle_s"] = state.iterations() ? simulated / double(state.iterations()) : 0;
}
BENCHMARK(BM_BattleOfTheLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
