// Runtime core hot paths: event raise, routine resumption, world pose refresh, whole frames over
// idle, inactive and working components, handle reads and a world's build. Each reports heap
// allocations per iteration (allocs/iter), which must be 0 in steady state.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/time/routine.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

using namespace seaside;

namespace {

struct Counter {
    int value = 0;
    void Add(int v) { value += v; }
};

void BM_EventRaise8(benchmark::State& state) {
    Event<int> e;
    Counter counters[8];
    for (Counter& c : counters) e.Subscribe(&c, &Counter::Add);
    e.Raise(1);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        e.Raise(1);
        benchmark::ClobberMemory();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_EventRaise8);

class Host : public Component {};

Routine EveryFrame(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

void BM_Resume10kRoutinesWaitingAFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    SceneManager::CreateScene("bench");
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < 10000; ++i) host->StartRoutine(EveryFrame(counter));
    RoutineScheduler& scheduler = RoutineScheduler::Get();
    Application::StepFrame(1.0f / 60);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        // One frame's worth of clock advance, then the routine phase alone.
        Time::Internal::BeginFrame(1.0f / 60);
        scheduler.ResumeFrameWaits();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["ns/routine"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Application::Reset();
}
BENCHMARK(BM_Resume10kRoutinesWaitingAFrame);

void BM_RefreshWorldPose10k(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    SceneManager::CreateScene("bench");
    GameObject* root = GameObject::Create("root");
    std::vector<Transform*> all;
    // A bushy hierarchy: 100 groups of 99 children under one root.
    for (int g = 0; g < 100; ++g) {
        GameObject* group = GameObject::Create("group", &root->GetTransform());
        all.push_back(&group->GetTransform());
        for (int i = 0; i < 99; ++i) {
            GameObject* leaf = GameObject::Create("leaf", &group->GetTransform());
            leaf->GetTransform().SetLocalPosition({float(i), 0, 0});
            all.push_back(&leaf->GetTransform());
        }
    }
    float x = 0;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        root->GetTransform().SetPosition({x += 1, 0, 0});
        float sum = 0;
        for (Transform* t : all) sum += t->Position().x;
        benchmark::DoNotOptimize(sum);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["ns/object"] = benchmark::Counter(static_cast<double>(state.iterations()) * all.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Application::Reset();
}
BENCHMARK(BM_RefreshWorldPose10k);

// --- the frame's cost follows what runs ------------------------------------------------------

}  // namespace

// Registration specialises templates of the engine's namespace, so the benchmark's types live there.
namespace seaside {
namespace {

// A component that overrides no per-frame step (a marker, a data holder, a pooled object's part).
class IdlePart : public Component {
    SEASIDE_TYPE(IdlePart, Component)
};

// A component that does a little work every frame.
class WorkingPart : public Component {
    SEASIDE_TYPE(WorkingPart, Component)

public:
    int ticks = 0;

private:
    void Update() override { ++ticks; }
};

}  // namespace

SEASIDE_REGISTER(IdlePart) {}
SEASIDE_REGISTER(WorkingPart) {}

}  // namespace seaside

namespace {

enum class Population { Idle, Inactive, Working };

// 10,000 objects with one component each, then whole frames. Inactive ones are an idle pool: objects
// deactivated one by one under an active holder.
void BM_Frame10kComponents(benchmark::State& state, Population population) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    SceneManager::CreateScene("bench");
    Transform& pool = GameObject::Create("pool")->GetTransform();
    for (int i = 0; i < 10000; ++i) {
        GameObject* object = GameObject::Create("part", &pool);
        if (population == Population::Idle) {
            object->AddComponent<IdlePart>();
        } else {
            object->AddComponent<WorkingPart>();
            if (population == Population::Inactive) object->SetActive(false);
        }
    }
    for (int i = 0; i < 3; ++i) Application::StepFrame(1.0f / 60);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) Application::StepFrame(1.0f / 60);
    SEASIDE_COUNT_ALLOCS_END(state);
    Application::Reset();
}
BENCHMARK_CAPTURE(BM_Frame10kComponents, idle, Population::Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame10kComponents, inactive, Population::Inactive)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame10kComponents, working, Population::Working)->Unit(benchmark::kMicrosecond);

// What the world costs: reading a handle goes through the thread's current world, and a test or a
// headless run builds a world of its own (every declared module, in order) and tears it down.
void BM_RefGet1k(benchmark::State& state) {
    Application::Reset();
    SceneManager::CreateScene("refs");
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 1000; ++i) refs.emplace_back(GameObject::Create("Object"));
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        std::size_t alive = 0;
        for (const Ref<GameObject>& r : refs) alive += r.Get() != nullptr;
        benchmark::DoNotOptimize(alive);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    Application::Reset();
}
BENCHMARK(BM_RefGet1k);

void BM_WorldBuildAndTearDown(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK(BM_WorldBuildAndTearDown)->Unit(benchmark::kMicrosecond);

}  // namespace
