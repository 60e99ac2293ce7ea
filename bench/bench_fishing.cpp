// A fishing area under load.
// - FishingAreaOf200: one frame of an area of 200 fish of one kind, all of them in the boat's view
//   and targeted by its gun (the catch never completes), the half nearest the boat turning away
//   from it, with their trigger volumes, animation flags and catch bars. Reported: time per frame
//   and heap allocations in it (0 once the pool, the tween storage and the physics lists have
//   reached their working size).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/tween/tweening.h"
#include "engine/ui/image.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_movement.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_scaler.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_ui.h"
#include "game/fishing/gun.h"

using namespace seaside;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FishCount = 200;

// Builds the smallest controller the fish need: one bool parameter and one layer with a single
// state. Prepare comes last, once parameters and layers are in place. The caller keeps ownership
// and hands out a raw pointer, so the result must outlive the fish kind that uses it.
std::unique_ptr<AnimatorController> FishController() {
    auto controller = std::make_unique<AnimatorController>();
    AnimatorParameter caught;
    caught.name = "onCaught";
    caught.type = AnimatorParameterType::Bool;
    controller->SetParameters({caught});
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState swim;
    swim.name = "Swim";
    base.states = {swim};
    controller->SetLayers({base});
    controller->Prepare();
    return controller;
}

// Builds one template fish and the pool that copies come from. The pool object stays inactive
// while its parts are wired, so nothing below it becomes active with missing references, and it is
// switched on at the end. The template has its own inactive flag, so activating the pool object
// leaves it asleep.
void MakeFishPool() {
    GameObject* poolObject = GameObject::Create("Fish_ObjectPool");
    poolObject->SetActive(false);
    GameObject* root = GameObject::Create("Fish", &poolObject->GetTransform());
    root->SetActive(false);
    root->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* obj = root->AddComponent<FishObject>();
    root->AddComponent<Fish>()->SetMaxTravelDistance(12.0f);
    root->AddComponent<FishMovement>();
    GameObject* visual = GameObject::Create("Visual", &root->GetTransform());
    GameObject* holder = GameObject::Create("ModelHolder", &visual->GetTransform());
    holder->GetTransform().SetLocalScale(Vector3(2.0f));
    holder->AddComponent<FishScaler>();
    obj->SetModelParent(&holder->GetTransform());
    GameObject* canvas = GameObject::Create("CatchBar", &root->GetTransform());
    Image* bar = GameObject::Create("Fill", &canvas->GetTransform())->AddComponent<Image>();
    auto* ui = root->AddComponent<FishUi>();
    // These fields are set through the registry by name, so the strings must match the names
    // FishUi registers.
    Registry::SetField(*ui, "_canvas", Ref<GameObject>(canvas));
    Registry::SetField(*ui, "_progressBar", Ref<Image>(bar));
    auto* pool = poolObject->AddComponent<Fish_ObjectPool>();
    pool->SetTemplate(obj);
    poolObject->SetActive(true);
}

// The scene is given raw pointers to locals (the controller, the kind and the gun's stats), so the
// closing Reset has to run before this function returns and destroys them.
void FishingAreaOf200(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Tweening::KillAll();
    Application::Reset();
    // A fixed seed gives every run the same random sequence, which keeps timings comparable.
    Random::InitState(11);
    SceneManager::CreateScene("bench");
    const std::unique_ptr<AnimatorController> controller = FishController();
    GameObject* model = GameObject::Create("MackerelModel");
    model->SetActive(false);
    GameObject* rig = GameObject::Create("Rig", &model->GetTransform());
    GameObject::Create("Body", &rig->GetTransform())->AddComponent<ShapeRenderer>();
    FishType kind;
    kind.SetName("Mackerel");
    kind.SetModelTemplateObject(model);
    kind.SetAnimator(controller.get());
    kind.SetCatchDuration(1.0e9f);  // targeted for ever, never caught
    kind.SetSwimming(1.2f, 0.8f, 3.0f);
    MakeFishPool();

    GameObject* area = GameObject::Create("Area");
    // Inactive until the spawner has its kind, corners and count. The corners span 16 by 12 units
    // centred on the origin, where the boat is placed.
    area->SetActive(false);
    GameObject* a = GameObject::Create("A", &area->GetTransform());
    GameObject* b = GameObject::Create("B", &area->GetTransform());
    a->GetTransform().SetPosition({-8, 0, -6});
    b->GetTransform().SetPosition({8, 0, 6});
    auto* spawner = area->AddComponent<FishSpawner>();
    spawner->Set(&kind, &a->GetTransform(), &b->GetTransform(), -0.3f, FishCount);
    area->SetActive(true);

    GunStatAsset stats;
    GunStat value;
    value.Multiplier = 1;
    // The detection limit equals the number of fish, so it leaves room for all 200 as targets.
    value.MaxDetection = FishCount;
    value.NetCapacity = 4;
    stats.SetValue(value);
    GameObject* boat = GameObject::Create("Boat");
    boat->GetTransform().SetPosition({0, 0.2f, 0});
    auto* stack = GameObject::Create("Stack", &boat->GetTransform())->AddComponent<FishStack_Multi>();
    auto* gun = boat->AddComponent<Gun>();
    gun->SetStats(&stats);
    gun->SetBoatStack(stack);

    Application::StepFrame(FrameTime);  // the spawner's first frame fills the area
    std::vector<Fish*> fish = FindObjectsOfType<Fish>();
    // Distance from the origin stands in for distance from the boat, which sits at x = z = 0.
    // Moving the boat means changing this comparison too.
    std::sort(fish.begin(), fish.end(), [](const Fish* l, const Fish* r) {
        return glm::length(l->GetTransform().Position()) < glm::length(r->GetTransform().Position());
    });
    // Detection is reported by direct calls instead of waiting for the volumes to meet. With 200
    // fish, indices 0 to 99 of the sorted list, the nearer half, are also told of the boat.
    for (std::size_t i = 0; i < fish.size(); ++i) {
        gun->FishDetected(&fish[i]->GetGameObject());
        if (i < fish.size() / 2) fish[i]->GetComponent<FishMovement>()->BoatDetected(boat);
    }
    // 120 frames at 1/60 s are two simulated seconds, left out of both the timing and the
    // allocation count.
    for (int i = 0; i < 120; ++i) Application::StepFrame(FrameTime);  // storage reaches its size

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) Application::StepFrame(FrameTime);
    SEASIDE_COUNT_ALLOCS_END(state);
    // Read before KillAll and Reset, which end the tweens and the scene that gun belongs to. The
    // fish count is the one taken after the first frame, not a new search.
    state.counters["fish"] = static_cast<double>(fish.size());
    state.counters["targeted"] = static_cast<double>(gun->Fishes().size());
    state.counters["tweens"] = static_cast<double>(Tweening::ActiveTweens());
    Tweening::KillAll();
    Application::Reset();
}
BENCHMARK(FishingAreaOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
