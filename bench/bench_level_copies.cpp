// Many copies of the level in one world: the frame cost per copy and the start-up cost per copy,
// which stay flat when the runtime's work follows what runs (an incremental broadphase, live lists
// with O(1) add and remove) and grow with the count when something walks all objects or all pairs.
// - ActiveLevelCopies/<n>: the gameplay scene from content/ with n copies of its "Level" object,
//   spread 300 m apart along x so that no two copies touch, all active; after a warm-up of 2 s,
//   one frame per iteration. `per_copy` is the frame time divided by the copies in the world (the
//   original counts as one), to compare ×10 against ×100.
// - StartUpWithInactiveCopies/<n>: the same scene with n copies made inactive (the original is
//   switched off while they are made, so nothing of them awakes), then the next frame. Timed: the
//   copies' creation and that frame. `per_copy` shows whether start-up is linear in n.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "temp_data_directory.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/math/random_stream.h"

using namespace seaside;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float Spacing = 300.0f;  // metres between two copies: the level spans less than 100

// Opens the content in a world built anew and enters the gameplay scene as the game does; its
// "Level" object.
GameObject* EnterGameplay(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    Content::Close();
    Random::InitState(RandomStream::kDefaultSeed);
    std::vector<ContentError> errors;
    if (!Content::Open(Content::DefaultDirectory(), errors)) {
        state.SkipWithError(ContentErrors::Join(errors).c_str());
        return nullptr;
    }
    if (!SceneManager::LoadScene(0)) {
        state.SkipWithError("the start scene failed to build");
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) Application::StepFrame(FrameTime);
    GameObject* level = SceneManager::ActiveScene() ? SceneManager::ActiveScene()->Find("Level") : nullptr;
    if (!level) state.SkipWithError("the gameplay scene has no Level object");
    return level;
}

void MakeCopies(const GameObject& level, int count) {
    const Vector3 origin = level.GetTransform().Position();
    for (int i = 1; i <= count; ++i)
        Instantiate(level, origin + Vector3{Spacing * static_cast<float>(i), 0, 0}, level.GetTransform().Rotation());
}

void ActiveLevelCopies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    bench::TempDataDirectory data;
    GameObject* level = EnterGameplay(state);
    if (!level) return;
    MakeCopies(*level, copies - 1);
    for (int i = 0; i < 120; ++i) Application::StepFrame(FrameTime);

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) Application::StepFrame(FrameTime);
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["per_copy"] = benchmark::Counter(static_cast<double>(copies) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ActiveLevelCopies)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(300);

void StartUpWithInactiveCopies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    bench::TempDataDirectory data;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* level = EnterGameplay(state);
        if (!level) return;
        state.ResumeTiming();
        level->SetActive(false);
        MakeCopies(*level, copies);
        level->SetActive(true);
        Application::StepFrame(FrameTime);
    }
    state.counters["per_copy"] = benchmark::Counter(static_cast<double>(copies) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(StartUpWithInactiveCopies)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
