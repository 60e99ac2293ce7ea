// Navigation: one frame of a crowd of walking agents (the Navigation slot: path requests, the crowd
// step, transforms written back), and building a level-sized navigation mesh. allocs/iter counts
// heap allocations per iteration; per_agent is the time one agent costs per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_walkable.h"
#include "engine/navigation/navigation_world.h"

using namespace seaside;

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr float LevelSize = 80.0f;  // the ground is LevelSize × LevelSize, centred on the origin

// A level-sized ground with a grid of obstacles (stalls, crates) and a few raised walkable decks.
NavMeshSurface* BuildLevel() {
    Application::Reset();
    Log::SetConsoleEnabled(false);
    SceneManager::CreateScene("bench");
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<NavMeshWalkable>()->SetSize({LevelSize, 0, LevelSize});
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) {
            GameObject* crate = GameObject::Create("Crate");
            crate->GetTransform().SetPosition({x * 10.0f + 2.0f, 0.75f, z * 10.0f + 3.0f});
            crate->GetTransform().SetEulerAngles({0, 15.0f * static_cast<float>(x + z), 0});
            crate->AddComponent<NavMeshObstacle>()->SetSize({3, 1.5f, 1.5f});
        }
    for (int i = 0; i < 4; ++i) {
        GameObject* deck = GameObject::Create("Deck");
        deck->GetTransform().SetPosition({-30.0f + 20.0f * static_cast<float>(i), 0.2f, -34.0f});
        auto* walkable = deck->AddComponent<NavMeshWalkable>();
        walkable->SetShape(NavMeshShape::Box);
        walkable->SetSize({8, 0.4f, 6});
    }
    return GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
}

Vector3 RandomPoint() {
    const float h = LevelSize * 0.45f;
    return {Random::Range(-h, h), 0, Random::Range(-h, h)};
}

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool avoid = state.range(1) != 0;
    BuildLevel();
    Random::InitState(7);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* walker = GameObject::Create("Walker");
        walker->GetTransform().SetPosition(RandomPoint());
        agents.push_back(walker->AddComponent<NavMeshAgent>());
        agents.back()->SetAvoidsOthers(avoid);
        agents.back()->SetDestination(RandomPoint());
    }
    NavigationWorld& world = NavigationWorld::Get();
    for (int i = 0; i < 120; ++i) world.Update(Frame);  // paths answered, everyone walking
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        // Arrivals walk on, as customers and assistants do.
        for (NavMeshAgent* agent : agents)
            if (!agent->PathPending() && !agent->HasPath()) agent->SetDestination(RandomPoint());
        world.Update(Frame);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["per_agent"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Application::Reset();
}
// Second argument: 1 when the agents also steer around each other ahead of time.
BENCHMARK(BM_CrowdFrame)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);

void BM_BuildLevelNavMesh(benchmark::State& state) {
    NavMeshSurface* surface = BuildLevel();
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    Application::Reset();
}
BENCHMARK(BM_BuildLevelNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
