#pragma once
// Small fishing worlds built in code: fish kinds with a model made in code (with or without an
// animation controller), the fish pool over a fish template, and the pieces the tests share.
#include <memory>
#include <string>

#include "apps/seaside/run_statistics.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/tween/tweening.h"
#include "game/carry/carry_presentation.h"
#include "game/fishing/boat_vision.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_movement.h"
#include "game/fishing/fish_scaler.h"
#include "game/fishing/fish_ui.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/gun.h"
#include "game/fishing/net.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"
#include "support/test_world.h"

namespace seaside::test {

// A controller with the fish's "onCaught" flag.
inline std::unique_ptr<AnimatorController> MakeFishController() {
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

class FishingWorldTest : public WorldTest {
protected:
    RunStatistics statistics;  // the test's counters, from its start

    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        SceneManager::CreateScene("fishing");
        controller = MakeFishController();
    }
    void TearDown() override {
        Tweening::KillAll();
        CarryPresentation::ResetHooks();
        WorldTest::TearDown();
    }

    // A kind whose model is root "<name>" > "Rig" > "Body"; animated when `animated`.
    std::unique_ptr<FishType> MakeKind(const std::string& name, bool animated, float catchDuration = 3.0f) {
        GameObject* model = GameObject::Create(name + "Model");
        model->SetActive(false);
        GameObject* rig = GameObject::Create("Rig", &model->GetTransform());
        GameObject::Create("Body", &rig->GetTransform());
        auto kind = std::make_unique<FishType>();
        kind->SetName(name);
        kind->SetModelTemplateObject(model);
        if (animated) kind->SetAnimator(controller.get());
        kind->SetCatchDuration(catchDuration);
        kind->SetSwimming(1.0f, 0.5f, 3.0f);
        return kind;
    }

    // A fish object with its model holder two levels below it, inactive until the test wakes it.
    static FishObject* MakeFishObject(const char* name = "Fish") {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        GameObject* visual = GameObject::Create("Visual", &root->GetTransform());
        GameObject* holder = GameObject::Create("ModelHolder", &visual->GetTransform());
        auto* fish = root->AddComponent<FishObject>();
        fish->SetModelParent(&holder->GetTransform());
        return fish;
    }

    // The fish pool over an inactive template made by `decorate` (which may add components).
    template <class Decorate>
    static Fish_ObjectPool* MakeFishPool(Decorate&& decorate) {
        GameObject* poolObject = GameObject::Create("Fish_ObjectPool");
        poolObject->SetActive(false);
        FishObject* fishTemplate = MakeFishObject("FishTemplate");
        fishTemplate->GetTransform().SetParent(&poolObject->GetTransform(), false);
        decorate(*fishTemplate);
        auto* pool = poolObject->AddComponent<Fish_ObjectPool>();
        pool->SetTemplate(fishTemplate);
        poolObject->SetActive(true);
        return pool;
    }
    static Fish_ObjectPool* MakeFishPool() {
        return MakeFishPool([](FishObject&) {});
    }

    // The fish pool over a swimming fish: FishObject and Fish (add more with `decorate`).
    template <class Decorate>
    static Fish_ObjectPool* MakeSwimmingFishPool(Decorate&& decorate) {
        return MakeFishPool([&](FishObject& obj) {
            obj.GetGameObject().AddComponent<Fish>();
            decorate(obj);
        });
    }
    static Fish_ObjectPool* MakeSwimmingFishPool() {
        return MakeSwimmingFishPool([](FishObject&) {});
    }

    // A free fish of `kind` at a point, straight from the pool.
    static Fish* TakeFish(Fish_ObjectPool& pool, FishType& kind, const Vector3& at) {
        FishObject* obj = pool.GetObject();
        obj->SetType(&kind);
        obj->GetTransform().SetPosition(at);
        Fish* fish = obj->GetComponent<Fish>();
        fish->BeginLife(nullptr, nullptr);
        return fish;
    }

    // A boat: its gun (stats from `stats`, nets copied from an inactive template with the given
    // timing), its multi-column stack and its net point.
    struct Boat {
        Gun* gun = nullptr;
        FishStack_Multi* stack = nullptr;
        Net* netTemplate = nullptr;
    };
    static Boat MakeBoat(GunStatAsset& stats, float netSpeed = 0.5f, float netDelay = 1.0f) {
        GameObject* boat = GameObject::Create("Boat");
        boat->SetActive(false);
        GameObject* netPoint = GameObject::Create("NetPoint", &boat->GetTransform());
        netPoint->GetTransform().SetLocalPosition({0, 1, 0});
        GameObject* stackObject = GameObject::Create("Stack", &boat->GetTransform());
        GameObject* netObject = GameObject::Create("NetTemplate", &boat->GetTransform());
        netObject->SetActive(false);
        Boat made;
        made.netTemplate = netObject->AddComponent<Net>();
        made.netTemplate->SetTiming(netSpeed, netDelay);
        made.stack = stackObject->AddComponent<FishStack_Multi>();
        made.stack->SetCapacity(100);
        made.gun = boat->AddComponent<Gun>();
        made.gun->SetStats(&stats);
        made.gun->SetBoatStack(made.stack);
        made.gun->SetNetTemplate(made.netTemplate);
        made.gun->SetNetPoint(&netPoint->GetTransform());
        boat->SetActive(true);
        return made;
    }

    static void SetGunStat(GunStatAsset& stats, float multiplier, int maxDetection, int netCapacity) {
        GunStat value;
        value.Multiplier = multiplier;
        value.MaxDetection = maxDetection;
        value.NetCapacity = netCapacity;
        stats.SetValue(value);
    }

    // A complete swimming fish template: Fish, FishMovement, FishUi with its bar, and a FishScaler
    // on the model holder at swimming scale 2.
    static Fish_ObjectPool* MakeCompleteFishPool(float maxTravelDistance = 50.0f) {
        return MakeSwimmingFishPool([&](FishObject& obj) {
            GameObject& root = obj.GetGameObject();
            root.GetComponent<Fish>()->SetMaxTravelDistance(maxTravelDistance);
            root.AddComponent<FishMovement>();
            GameObject* canvas = GameObject::Create("Canvas", &root.GetTransform());
            Image* bar = GameObject::Create("Bar", &canvas->GetTransform())->AddComponent<Image>();
            auto* ui = root.AddComponent<FishUi>();
            Registry::SetField(*ui, "_canvas", Ref<GameObject>(canvas));
            Registry::SetField(*ui, "_progressBar", Ref<Image>(bar));
            Transform* holder = obj.ModelParent();
            holder->SetLocalScale(Vector3(2.0f));
            holder->GetGameObject().AddComponent<FishScaler>();
        });
    }

    // A spawner over the square of corners a and b at `depth`, inactive until the test wakes it.
    static FishSpawner* MakeSpawner(FishType& kind, const Vector3& a, const Vector3& b, float depth, int maxFish) {
        GameObject* object = GameObject::Create("Spawner");
        object->SetActive(false);
        object->GetTransform().SetPosition((a + b) * 0.5f);
        GameObject* cornerA = GameObject::Create("A", &object->GetTransform());
        GameObject* cornerB = GameObject::Create("B", &object->GetTransform());
        cornerA->GetTransform().SetPosition(a);
        cornerB->GetTransform().SetPosition(b);
        auto* spawner = object->AddComponent<FishSpawner>();
        spawner->Set(&kind, &cornerA->GetTransform(), &cornerB->GetTransform(), depth, maxFish);
        return spawner;
    }

    std::unique_ptr<AnimatorController> controller;
};

}  // namespace seaside::test
