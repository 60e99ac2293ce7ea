// The tweening facility's hot paths. per_tween is the time one tween costs per frame; allocs/iter
// counts heap allocations per iteration (one iteration is one frame unless the row says otherwise).
//
//   Steady     64,000 endless float tweens (OutQuad, yoyo), one update per frame
//   Churn      64,000 one-frame float tweens: each update ends them all, then as many new ones start
//   KeptAlive  64,000 tweens kept alive but not running (half paused, half completed and kept)
//   KillTarget kill the four tweens of one object and start four new ones, among 500 other tweens,
//              at the default capacity and after a peak of 64,000 tweens
//
// When the tweeny headers are found (see bench/CMakeLists.txt), the *_Tweeny rows run the same
// workloads with that library in the same program, for comparison: a vector of tweens the caller
// steps itself (tweeny counts time in integer milliseconds). Churn is measured both with new peer
// tweens (each one allocates) and with ended ones sought back to their start.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"

#if SEASIDE_BENCH_TWEENY
#include <tweeny.h>
#endif

using namespace seaside;

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int Peak = 64000;

Tween FloatTween(float& value, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration);
}

void ReportPerTween(benchmark::State& state, int count) {
    state.counters["per_tween"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A clean facility at the default capacity, before and after each row.
struct FreshFacility {
    FreshFacility() { Reset(); }
    ~FreshFacility() { Reset(); }
    static void Reset() {
        Log::SetConsoleEnabled(false);
        Tweening::KillAll();
        Tweening::SetCapacity(512, 128);
        Tweening::Update(Frame, Frame);  // lets the facility settle its storage
    }
};

// --- steady: every tween runs every frame ----------------------------------------------------------

void BM_Steady(benchmark::State& state) {
    FreshFacility fresh;
    const int count = static_cast<int>(state.range(0));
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
    ReportPerTween(state, count);
}
BENCHMARK(BM_Steady)->Arg(4096)->Arg(Peak);

// --- churn: every tween ends each frame and a new one takes its place ------------------------------

void BM_Churn(benchmark::State& state) {
    FreshFacility fresh;
    const int count = static_cast<int>(state.range(0));
    Tweening::SetCapacity(count, 128);
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (float& v : values) FloatTween(v, Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        Tweening::Update(Frame, Frame);
        for (float& v : values) {
            v = 0.0f;
            FloatTween(v, Frame);
        }
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    ReportPerTween(state, count);
}
BENCHMARK(BM_Churn)->Arg(4096)->Arg(Peak);

// --- kept alive: paused and completed tweens cost nothing per frame --------------------------------

void BM_KeptAlive(benchmark::State& state) {
    FreshFacility fresh;
    const int count = static_cast<int>(state.range(0));
    Tweening::SetCapacity(count, 128);
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        Tween t = FloatTween(values[static_cast<std::size_t>(i)], Frame).SetAutoKill(false);
        if (i % 2 == 0) t.Pause();
    }
    Tweening::Update(Frame, Frame);  // the others complete and stay alive
    Tweening::Update(Frame, Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        Tweening::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    ReportPerTween(state, count);
}
BENCHMARK(BM_KeptAlive)->Arg(Peak);

// --- kill by target ---------------------------------------------------------------------------------

// range(0): the peak of simultaneous tweens reached (and ended) before measuring; 0 for none.
void BM_KillTarget(benchmark::State& state) {
    FreshFacility fresh;
    Application::Reset();
    SceneManager::CreateScene("bench");
    const int peak = static_cast<int>(state.range(0));
    if (peak > 0) {
        std::vector<float> spike(static_cast<std::size_t>(peak), 0.0f);
        for (float& v : spike) FloatTween(v, Frame);
        Tweening::Update(Frame, Frame);  // all of them end
        Tweening::Update(Frame, Frame);
    }
    std::vector<float> others(500, 0.0f);
    for (float& v : others) FloatTween(v, 1000.0f);
    GameObject* target = GameObject::Create("target");
    float own[4] = {};
    for (float& v : own) FloatTween(v, 1000.0f).SetTarget(*target);
    Tweening::Update(Frame, Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tweening::Kill(target->Id()));
        for (float& v : own) FloatTween(v, 1000.0f).SetTarget(*target);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    Tweening::KillAll();
    Application::Reset();
}
BENCHMARK(BM_KillTarget)->Arg(0)->Arg(Peak);

// --- transforms, starting one tween, building a sequence --------------------------------------------

void BM_UpdateMoveTweens(benchmark::State& state) {
    FreshFacility fresh;
    const int count = static_cast<int>(state.range(0));
    Application::Reset();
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
    ReportPerTween(state, count);
    Tweening::KillAll();
    Application::Reset();
}
BENCHMARK(BM_UpdateMoveTweens)->Arg(4096);

// Start and end of one tween within capacity (storage reserved up front is reused).
void BM_StartTween(benchmark::State& state) {
    FreshFacility fresh;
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
    FreshFacility fresh;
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

// --- the same workloads with tweeny -----------------------------------------------------------------

#if SEASIDE_BENCH_TWEENY

constexpr std::int32_t FrameMs = 16;

tweeny::tween<float> PeerTween(float from, std::uint16_t milliseconds) {
    return tweeny::from(from).to(1.0f).during(milliseconds).via(tweeny::easing::quadraticOut);
}

void BM_Steady_Tweeny(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (float v : values) tweens.push_back(PeerTween(v, 2000));
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(FrameMs);
            if (t.progress() >= 1.0f) {  // yoyo
                t.backward();
            } else if (t.progress() <= 0.0f) {
                t.forward();
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    ReportPerTween(state, count);
}
BENCHMARK(BM_Steady_Tweeny)->Arg(4096)->Arg(Peak);

void BM_Churn_Tweeny(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (float v : values) tweens.push_back(PeerTween(v, FrameMs));
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            values[i] = tweens[i].step(FrameMs);
            if (tweens[i].isFinished()) {
                values[i] = 0.0f;
                tweens[i] = PeerTween(values[i], FrameMs);
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    ReportPerTween(state, count);
}
BENCHMARK(BM_Churn_Tweeny)->Arg(Peak);

// The peer's cheapest way to play an ended tween again: seek its own object back to the start.
void BM_Churn_TweenyReused(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (float v : values) tweens.push_back(PeerTween(v, FrameMs));
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            values[i] = tweens[i].step(FrameMs);
            if (tweens[i].isFinished()) {
                values[i] = 0.0f;
                tweens[i].seek(0, true);
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    ReportPerTween(state, count);
}
BENCHMARK(BM_Churn_TweenyReused)->Arg(Peak);

#endif

}  // namespace
