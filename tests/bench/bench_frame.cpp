// Cost of one engine frame under a busy game: 1,000 updating components, 1,000 pending timer tasks,
// 200 running routines and 200 repeating calls.
//
// BM_EngineFrame/N is the workload of the Godot peer (tests/bench/godot, run beside it by
// tools/bench_peers.sh): N objects whose Update adds the frame time, 200 endless float tweens and 200
// repeating calls; ns_per_object is the frame's cost over N. BM_Teardown/N destroys N root objects.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/core/TimerSystem.h"

namespace {
struct Worker : engine::Component {
    Worker() {
        // Registered under a name, since InvokeRepeating finds the method to call by its string.
        RegisterMethod("Tick", [this] { ++ticks; });
    }
    void Update() override { acc += 0.5f; }
    // Has no end: it adds once, then sleeps until the next frame, so the number of running
    // routines stays the same through the measurement.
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
        // Routines go to workers 0 to 199 and repeating calls to 500 to 699, so no worker carries
        // both.
        for (int i = 0; i < 200; ++i) workers[size_t(i)]->StartCoroutine(workers[size_t(i)]->Loop());
        for (int i = 0; i < 200; ++i) workers[size_t(500 + i)]->InvokeRepeating("Tick", 0, 0.5f);
        // Two frames outside the timing, so first-frame work such as starting the components is
        // not measured.
        eng.RunFrames(2);
        for (auto _ : state) eng.Step(1.0 / 60.0);
        state.counters["routines"] = double(eng.routineCount());
        state.counters["invokes"] = double(eng.invokeCount());
    }
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMicrosecond);

struct Adder : engine::Component {
    Adder() {
        RegisterMethod("Tick", [this] { ++ticks; });
    }
    void Update() override { acc += engine::Time::deltaTime(); }
    float acc = 0, tweened = 0;
    int ticks = 0;
};

// An inverted rate is elapsed time divided by the value, and the 1e-9 turns seconds into
// nanoseconds. 1,000 rounds over 10,000 objects in 2 s give 2 / 0.01 = 200 ns per object.
void PerObject(benchmark::State& state, int objects) {
    state.counters["ns_per_object"] =
        benchmark::Counter(double(state.iterations()) * objects * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EngineFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Engine eng;
    std::vector<Adder*> objects;
    objects.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        objects.push_back(engine::GameObject::Create("w" + std::to_string(i))->AddComponent<Adder>());
    for (int i = 0; i < 200; ++i) {
        // Points into the component, so the object must live as long as its tween; nothing is
        // destroyed while frames are being measured.
        float* v = &objects[size_t(i % n)]->tweened;
        // The lengths run from 0.5 s to 0.99 s in 50 steps, which spreads the loop ends over many
        // frames instead of bunching them into one.
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.01f * float(i % 50))
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1);
    }
    // The modulo keeps the index inside the list for any positive n; with 1,000 objects it picks
    // 500 to 699.
    for (int i = 0; i < 200; ++i) objects[size_t((500 + i) % n)]->InvokeRepeating("Tick", 0.5f, 0.5f);
    eng.RunFrames(2);
    for (auto _ : state) eng.Step(1.0 / 60.0);
    PerObject(state, n);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_Teardown(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        // Building the objects costs far more than is wanted in the figure, so the clock runs only
        // around DestroyAll.
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>();
        for (int i = 0; i < n; ++i) engine::GameObject::Create("w")->AddComponent<Adder>();
        // One frame first, so that objects which have already taken part in a frame are torn down.
        eng->RunFrames(1);
        state.ResumeTiming();
        eng->DestroyAll();
        state.PauseTiming();
        // The engine's own destructor is left out too, which keeps the figure to the cost of
        // destroying objects.
        eng.reset();
        state.ResumeTiming();
    }
    PerObject(state, n);
}
// A fixed five rounds: the library sizes its runs by measured time and would not see the long
// untimed set-up.
BENCHMARK(BM_Teardown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
