// Physics: one fixed step over 2,000 colliders of which 200 move (trigger pairs found through the
// broadphase grid and dispatched), the same pairs found by testing every pair, and 1,000 ray casts
// against the same colliders. Each reports allocations per iteration (0 in steady state).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

using namespace seaside;

namespace {

constexpr int ColliderCount = 2000;
constexpr int MovingCount = 200;
constexpr int TriggerCount = 300;
constexpr float Area = 200.0f;  // colliders spread over Area × Area metres, a level-sized yard

// Counts notifications, so dispatch does real work.
class Listener : public Component {
public:
    int heard = 0;
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

struct Yard {
    std::vector<Transform*> movers;
    std::vector<Vector3> homes;
    int frame = 0;

    Yard() {
        Log::SetConsoleEnabled(false);
        Application::Reset();
        SceneManager::CreateScene("yard");
        // A fixed pattern (no clock, no shared state): the same yard on every run.
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < ColliderCount; ++i) {
            GameObject* object = GameObject::Create("c" + std::to_string(i));
            const Vector3 at(next() * Area - Area / 2, 0.5f, next() * Area - Area / 2);
            object->GetTransform().SetPosition(at);
            if (i < MovingCount) {
                object->AddComponent<SphereCollider>()->SetRadius(0.4f);
                object->AddComponent<Listener>();
                movers.push_back(&object->GetTransform());
                homes.push_back(at);
            } else if (i < MovingCount + TriggerCount) {
                auto* volume = object->AddComponent<BoxCollider>();
                volume->SetSize({3, 2, 3});
                volume->SetIsTrigger(true);
                object->AddComponent<Listener>();
            } else {
                object->AddComponent<BoxCollider>()->SetSize({1 + next(), 1, 1 + next()});
            }
        }
        // A ground under everything: one large collider, as a level has.
        GameObject* ground = GameObject::Create("ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({Area, 1, Area});
        for (int i = 0; i < 50; ++i) Advance();  // every storage reaches its working size
    }
    // The movers walk small circles around their homes, entering and leaving volumes.
    void Move() {
        ++frame;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            movers[i]->SetPosition(homes[i] + Vector3(std::cos(angle) * 3, 0, std::sin(angle) * 3));
        }
    }
    void Advance() {
        Move();
        PhysicsWorld::Get().Step();
        PhysicsWorld::Get().DispatchEvents();
    }
};

void BM_PhysicsStep2000Colliders200Moving(benchmark::State& state) {
    Yard yard;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) yard.Advance();
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Get().PairCount());
    state.counters["narrow tests"] = static_cast<double>(PhysicsWorld::Get().NarrowTestsLastStep());
}
BENCHMARK(BM_PhysicsStep2000Colliders200Moving)->Unit(benchmark::kMicrosecond);

// The same yard with every pair of colliders tested: what the broadphase saves.
void BM_AllPairsWithoutBroadphase2000Colliders(benchmark::State& state) {
    Yard yard;
    std::size_t pairs = 0;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        yard.Move();
        pairs = PhysicsWorld::Get().CountPairsWithoutBroadphase();
        benchmark::DoNotOptimize(pairs);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_AllPairsWithoutBroadphase2000Colliders)->Unit(benchmark::kMicrosecond);

void BM_1000RayCasts2000Colliders(benchmark::State& state) {
    Yard yard;
    // Rays from above at a slant towards the ground, as screen-point rays from a camera fall.
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>(i % 40) * (Area / 40) - Area / 2;
        const float z = static_cast<float>(i / 40) * (Area / 25) - Area / 2;
        rays.emplace_back(Vector3(x, 20, z - 15), Vector3(0.1f, -1, 0.7f));
    }
    int hits = 0;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        hits = 0;
        for (const Ray& ray : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(ray, hit, 100.0f) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["hits"] = hits;
    state.counters["per ray"] = benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_1000RayCasts2000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
