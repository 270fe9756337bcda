// Cost of one frame with N running tweens of floats in plain storage (endless yoyo loops, so every frame
// steps all of them through ease, setter and update callback). N = 0 is the empty frame itself.
//
// BM_TenThousandTweens and BM_TenThousandTweeny step the same 10,000 quad ease-out float tweens, ours and
// tweeny's (Debian's libtweeny-dev, when it is installed), in one run: ns_per_tween is the cost of one tween
// in one frame.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <vector>

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>
#define XIAKE_HAVE_TWEENY 1
#endif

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

constexpr int kPeerTweens = 10000;

void SetPerTween(benchmark::State& state, int tweens) {
    state.counters["ns_per_tween"] =
        benchmark::Counter(double(state.iterations()) * tweens * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TenThousandTweens(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(kPeerTweens, 0.f);
    for (int i = 0; i < kPeerTweens; ++i) {
        float* v = &values[size_t(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.001f * float(i % 500))
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    SetPerTween(state, kPeerTweens);
}
BENCHMARK(BM_TenThousandTweens);

#ifdef XIAKE_HAVE_TWEENY
// The same tweens in tweeny: durations in milliseconds, stepped by a 60 Hz frame, restarted at their end
// like our endless restart loops, each value written back to its storage as our setter does.
void BM_TenThousandTweeny(benchmark::State& state) {
    std::vector<float> values(kPeerTweens, 0.f);
    using T = std::decay_t<decltype(tweeny::from(0.f).to(1.f).during(500).via(tweeny::easing::quadraticOut))>;
    std::vector<T> tweens;
    tweens.reserve(kPeerTweens);
    for (int i = 0; i < kPeerTweens; ++i)
        tweens.push_back(tweeny::from(0.f).to(1.f).during(500 + i % 500).via(tweeny::easing::quadraticOut));
    int frame = 0;
    for (auto _ : state) {
        // 1/60 s in whole milliseconds: 17, 17, 16, ...
        const int32_t dt = (frame++ % 3) == 2 ? 16 : 17;
        for (size_t i = 0; i < tweens.size(); ++i) {
            T& t = tweens[i];
            values[i] = t.step(dt);
            if (t.progress() >= 1.f) t.seek(0);
        }
        benchmark::DoNotOptimize(values.data());
    }
    SetPerTween(state, kPeerTweens);
}
BENCHMARK(BM_TenThousandTweeny);
#endif

}  // namespace
