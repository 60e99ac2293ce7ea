// The tweening facility's hot paths: advancing many float tweens per frame, starting a tween and
// building a short sequence. Each reports heap allocations per iteration (allocs/iter); per_tween is
// the time one tween costs per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"

using namespace seaside;

namespace {

constexpr float Frame = 1.0f / 60.0f;

Tween FloatTween(float& value, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration);
}

void BM_UpdateFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Log::SetConsoleEnabled(false);
    Tweening::KillAll();
    Tweening::SetCapacity(count, 128);
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (float& v : values) FloatTween(v, 2.0f).SetLoops(-1, LoopType::Yoyo);
    Tweening::Update(Frame, Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        Tweening::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["per_tween"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tweening::KillAll();
    Tweening::SetCapacity(512, 128);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(4096)->Arg(64000);

void BM_UpdateMoveTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Log::SetConsoleEnabled(false);
    Application::Reset();
    Tweening::KillAll();
    Tweening::SetCapacity(count, 128);
    SceneManager::CreateScene("bench");
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("moved")->GetTransform();
        Tweens::Move(t, {1, 2, 3}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    Tweening::Update(Frame, Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) Tweening::Update(Frame, Frame);
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["per_tween"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tweening::KillAll();
    Application::Reset();
    Tweening::SetCapacity(512, 128);
}
BENCHMARK(BM_UpdateMoveTweens)->Arg(4096);

// Start and end of one tween within capacity (storage reserved up front is reused).
void BM_StartTween(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Tweening::KillAll();
    float value = 0;
    FloatTween(value, 1.0f).Kill();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        Tween t = FloatTween(value, 1.0f).SetEase(Ease::OutBack).OnComplete([&value] { value = 0; });
        benchmark::DoNotOptimize(t.Id().index);  // not the handle itself: the register form mangles it
        t.Kill();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_StartTween);

// A sequence of three tweens (two in a row, one joined), as a carried object's travel uses.
void BM_CreateSequenceOfThree(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Tweening::KillAll();
    float a = 0, b = 0, c = 0;
    Tweens::NewSequence().Append(FloatTween(a, 1.0f)).Kill();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        Sequence s = Tweens::NewSequence()
                         .Append(FloatTween(a, 0.5f))
                         .Join(FloatTween(b, 0.25f))
                         .Append(FloatTween(c, 0.5f))
                         .SetEase(Ease::InOutSine);
        benchmark::DoNotOptimize(s.Id().index);
        s.Kill();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_CreateSequenceOfThree);

}  // namespace
