// Carriers under load.
// - CarriersExchange1000: two carriers hand 1,000 fish from one single-column stack to the other
//   (the topmost fish of a kind, as stations and shelves take them), then the frames in which the
//   fish fly over and land (0.1 s flights). Reported: time and heap allocations per 1,000 exchanges
//   (allocations must be 0 once the stacks and the tween storage have reached their working size).
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "game/fishing/fish_stacks.h"
#include "game/stations/staff.h"

using namespace seaside;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int kItems = 1000;

Staff* MakeCarrier(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* stack = GameObject::Create("Stack", &object->GetTransform())->AddComponent<FishStack>();
    stack->Capacity().SetValue(kItems);
    stack->ReceiveAnimationSettings().duration = 0.1f;
    stack->ReceiveAnimationSettings().rotationDuration = 0.1f;
    auto* staff = object->AddComponent<Staff>();
    staff->SetStack(stack);
    object->SetActive(true);
    return staff;
}

void Exchange(Staff& from, Staff& to, const FishType* kind) {
    for (int i = 0; i < kItems; ++i) to.Stack()->ReceiveObject(from.GetProductOfType(kind));
    for (int frame = 0; frame < 8; ++frame) Application::StepFrame(FrameTime);
}

void CarriersExchange1000(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Tweening::KillAll();
    Application::Reset();
    Tweening::SetCapacity(4096, 2048);
    SceneManager::CreateScene("bench");
    auto kind = std::make_unique<FishType>();
    Staff* a = MakeCarrier("A");
    Staff* b = MakeCarrier("B");
    for (int i = 0; i < kItems; ++i) {
        GameObject* object = GameObject::Create("Fish");
        auto* fish = object->AddComponent<FishObject>();
        fish->SetModelParent(&object->GetTransform());
        fish->SetType(kind.get());
        a->Stack()->ReceiveObject(fish);
    }
    Exchange(*a, *b, kind.get());  // warm-up: every storage at its working size
    Exchange(*b, *a, kind.get());

    bool forth = true;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        forth ? Exchange(*a, *b, kind.get()) : Exchange(*b, *a, kind.get());
        forth = !forth;
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    Tweening::KillAll();
    Application::Reset();
}
BENCHMARK(CarriersExchange1000)->Unit(benchmark::kMillisecond);

}  // namespace
