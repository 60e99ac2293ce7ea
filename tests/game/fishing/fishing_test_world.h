#pragma once
// Small fishing worlds built in code: fish kinds with a model made in code (with or without an
// animation controller), the fish pool over a fish template, and the pieces the tests share.
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/tween/tweening.h"
#include "game/carry/carry_presentation.h"
#include "game/fishing/fish_object.h"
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

    std::unique_ptr<AnimatorController> controller;
};

}  // namespace seaside::test
