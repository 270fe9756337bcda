// Cost of one frame with N running tweens of floats in plain storage (endless yoyo loops, so every frame
// steps all of them through ease, setter and update callback). N = 0 is the empty frame itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_FrameWithFloatTweens(benchmark::State& state) {
    engine::Engine engine;
    const int n = int(state.range(0));
    std::vector<float> values(size_t(n), 0.f);
    int updates = 0;
    for (int i = 0; i < n; ++i) {
        float* v = &values[size_t(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.01f * float(i % 50))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease(i % int(engine::Ease::Count)))
            .OnUpdate([&updates] { ++updates; });
    }
    engine.Step(1.0 / 60);  // starts them all
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(0)->Arg(200)->Arg(1000);

// The same 200 tweens placed in 50 sequences of four.
void BM_FrameWithSequencedTweens(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(200, 0.f);
    for (int s = 0; s < 50; ++s) {
        engine::Sequence seq = engine::Tweens::NewSequence();
        for (int k = 0; k < 4; ++k) {
            float* v = &values[size_t(s * 4 + k)];
            seq.Join(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f,
                                        0.5f + 0.1f * float(k)));
        }
        seq.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 200);
}
BENCHMARK(BM_FrameWithSequencedTweens);

}  // namespace
