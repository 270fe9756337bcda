// Cost of one engine frame under a busy game: 1,000 updating components, 1,000 pending timer tasks,
// 200 running routines and 200 repeating calls.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/core/TimerSystem.h"

namespace {
struct Worker : engine::Component {
    Worker() {
        RegisterMethod("Tick", [this] { ++ticks; });
    }
    void Update() override { acc += 0.5f; }
    engine::Routine Loop() {
        for (;;) {
            acc += 1;
            co_await engine::NextFrame{};
        }
    }
    float acc = 0;
    int ticks = 0;
};

void BM_FrameBusyScene(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    {
        engine::Engine eng;
        std::vector<Worker*> workers;
        for (int i = 0; i < 1000; ++i)
            workers.push_back(engine::GameObject::Create("w" + std::to_string(i))->AddComponent<Worker>());
        TimerSystem* timers = TimerSystem::Instance();
        // Far in the future: pending for the whole run.
        for (int i = 0; i < 1000; ++i) timers->AddTimeTask([] {}, 1e6f);
        for (int i = 0; i < 200; ++i) workers[size_t(i)]->StartCoroutine(workers[size_t(i)]->Loop());
        for (int i = 0; i < 200; ++i) workers[size_t(500 + i)]->InvokeRepeating("Tick", 0, 0.5f);
        eng.RunFrames(2);
        for (auto _ : state) eng.Step(1.0 / 60.0);
        state.counters["routines"] = double(eng.routineCount());
        state.counters["invokes"] = double(eng.invokeCount());
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMicrosecond);
}  // namespace
