// Render bookkeeping: n shape renderers joining and leaving the drawn list (a pile of banknotes
// loaded and put away: linear in n), and a frame over them headless (nothing asked to draw) and
// drawn (the viewer asks for every frame). Each reports heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/render/shape_renderer.h"

using namespace seaside;

namespace {

std::vector<GameObject*> MakeShapes(int count) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    SceneManager::CreateScene("bench");
    std::vector<GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject* note = GameObject::Create("Banknote");
        note->GetTransform().SetPosition({static_cast<float>(i % 100) * 0.2f, static_cast<float>(i / 10000) * 0.02f,
                                          static_cast<float>((i / 100) % 100) * 0.1f});
        note->AddComponent<ShapeRenderer>();
        objects.push_back(note);
    }
    return objects;
}

// Every note put away, then every note shown again, in the order they were made.
void BM_ShapesLeaveAndJoin(benchmark::State& state) {
    const std::vector<GameObject*> notes = MakeShapes(static_cast<int>(state.range(0)));
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (GameObject* note : notes) note->SetActive(false);
        for (GameObject* note : notes) note->SetActive(true);
        benchmark::DoNotOptimize(ShapeRenderer::Drawn().size());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.SetComplexityN(state.range(0));
    Application::Reset();
}
BENCHMARK(BM_ShapesLeaveAndJoin)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

// One frame over 10,000 shapes; drawn when the argument is 1.
void BM_FrameOverShapes(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    MakeShapes(10000);
    Application::StepFrame(1.0f / 60.0f);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        if (drawn) DrawList::Current().RequestFrame();
        Application::StepFrame(1.0f / 60.0f);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.SetLabel(drawn ? "drawn" : "headless");
    Application::Reset();
}
BENCHMARK(BM_FrameOverShapes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
