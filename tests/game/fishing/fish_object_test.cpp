/*
 * Checks how a fish object turns its kind into a visible model, and how stacks tell kinds apart
 * and signal arrivals. SetType makes or finds the kind's model under the object's model holder,
 * switches the previous one off and points Anim at the shown model's animator, or at null if the
 * kind has none. The tests compare object pointers, so a rebuilt model fails even if it looks the
 * same. The stack tests take fish from a pool and give them a kind before handing them over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fishing_test_world.h"

namespace seaside {
namespace {

using test::FishingWorldTest;

class FishObjectTest : public FishingWorldTest {
protected:
    FishObject* Awake() {
        FishObject* fish = MakeFishObject();
        fish->GetGameObject().SetActive(true);
        return fish;
    }
    // Looks at the children's own switches, so the result does not depend on whether the fish
    // itself is active. Comparing the whole list with one model also catches an old model left on.
    static std::vector<GameObject*> ActiveModels(const FishObject& fish) {
        std::vector<GameObject*> active;
        for (Transform* child : fish.ModelParent()->Children())
            if (child->GetGameObject().ActiveSelf()) active.push_back(&child->GetGameObject());
        return active;
    }
};

TEST_F(FishObjectTest, AKindChangeSwapsTheModelAndItsAnimation) {
    auto animated = MakeKind("Mackerel", true);
    auto plain = MakeKind("FriedFish", false);
    FishObject* fish = Awake();
    // Away from the origin, so that a model left at the world origin would show a nonzero local
    // position.
    fish->GetTransform().SetPosition({3, 0, 1});

    fish->SetType(animated.get());
    GameObject* firstModel = fish->Model();
    ASSERT_NE(firstModel, nullptr);
    EXPECT_EQ(fish->Type(), animated.get());
    EXPECT_EQ(firstModel->GetTransform().Parent(), fish->ModelParent());
    EXPECT_EQ(firstModel->GetTransform().LocalPosition(), Vector3(0.0f));
    ASSERT_NE(fish->Anim(), nullptr);
    // The animator sits two levels below the model's root, so SetType has to look for it among the
    // descendants.
    EXPECT_EQ(&fish->Anim()->GetGameObject(), &firstModel->GetTransform().GetChild(0)->GetChild(0)->GetGameObject());

    // A kind without a controller: the old model is switched off, and with it goes any claim to
    // animate it.
    fish->SetType(plain.get());
    EXPECT_EQ(fish->Anim(), nullptr);
    Step();
    EXPECT_NE(fish->Model(), nullptr);
    EXPECT_NE(fish->Model(), firstModel);
    EXPECT_EQ(ActiveModels(*fish), (std::vector<GameObject*>{fish->Model()}));
}

// A kind met again shows the model made for it the first time, with its animation: changing kinds
// back and forth makes no new objects.
TEST_F(FishObjectTest, AKindMetAgainShowsItsKeptModel) {
    auto animated = MakeKind("Mackerel", true);
    auto plain = MakeKind("FriedFish", false);
    FishObject* fish = Awake();
    fish->SetType(animated.get());
    GameObject* animatedModel = fish->Model();
    Animator* animation = fish->Anim();
    fish->SetType(plain.get());
    GameObject* plainModel = fish->Model();
    Step();

    // Both kinds have their model by now, so the rounds may only switch between the two. Anim has
    // to follow, back to the same animator and to null in turn.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        fish->SetType(animated.get());
        EXPECT_EQ(fish->Model(), animatedModel);
        EXPECT_EQ(fish->Anim(), animation);
        EXPECT_EQ(ActiveModels(*fish), (std::vector<GameObject*>{animatedModel}));
        fish->SetType(plain.get());
        EXPECT_EQ(fish->Model(), plainModel);
        EXPECT_EQ(fish->Anim(), nullptr);
        Step();
        EXPECT_EQ(fish->ModelParent()->ChildCount(), 2u) << "one model per kind";
        EXPECT_EQ(ActiveModels(*fish), (std::vector<GameObject*>{plainModel}));
    }
}

// A copy of an object that had a kind (its kept models copied with it) makes its own models and
// shows only the current one.
TEST_F(FishObjectTest, ACopyMakesItsOwnModels) {
    auto animated = MakeKind("Mackerel", true);
    auto plain = MakeKind("FriedFish", false);
    FishObject* original = Awake();
    original->SetType(animated.get());
    original->SetType(plain.get());
    // The original holds two models here, Mackerel off and FriedFish on, and the copy starts with
    // duplicates of both. Showing a model remembered from the original would be wrong, as that one
    // hangs under the original's holder. The copy makes one of its own and drops the duplicates,
    // hence one child.
    FishObject* copy = Instantiate(*original);
    copy->SetType(animated.get());
    Step();
    ASSERT_NE(copy->Model(), nullptr);
    EXPECT_NE(copy->Model(), original->Model());
    EXPECT_EQ(copy->Model()->GetTransform().Parent(), copy->ModelParent());
    EXPECT_EQ(ActiveModels(*copy), (std::vector<GameObject*>{copy->Model()}));
    EXPECT_EQ(copy->ModelParent()->ChildCount(), 1u) << "the copied models are gone";
}

// The model keeps its own authored scale under the holder, whatever the holder's scale at the moment
// of the change (swimming, shrunk when caught, or carried).
TEST_F(FishObjectTest, TheModelKeepsItsOwnScaleWhateverTheHoldersScale) {
    GameObject* model = GameObject::Create("LargeModel");
    model->SetActive(false);
    model->GetTransform().SetLocalScale(Vector3(1.5f));
    auto kind = MakeKind("Mackerel", false);
    kind->SetModelTemplateObject(model);
    for (const float holderScale : {2.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(holderScale);
        FishObject* fish = Awake();
        // Scaled before the kind is set, because parenting that kept the world scale would turn
        // 1.5 into 1.5 / 2 = 0.75 under a holder of 2. With the local scale kept, the visible
        // scale is 1.5 * 2 = 3 there, and 0.75 under a holder of 0.5.
        fish->ModelParent()->SetLocalScale(Vector3(holderScale));
        fish->SetType(kind.get());
        ASSERT_NE(fish->Model(), nullptr);
        EXPECT_EQ(fish->Model()->GetTransform().LocalScale(), Vector3(1.5f));
        EXPECT_NEAR(fish->Model()->GetTransform().LossyScale().x, 1.5f * holderScale, 1e-5f);
    }
}

TEST_F(FishObjectTest, ANoneKindIsLoggedAndChangesNothing) {
    auto kind = MakeKind("Mackerel", true);
    FishObject* fish = Awake();
    fish->SetType(kind.get());
    // Capturing starts after the valid change, so the error can come from the null kind alone.
    LogCapture log;
    fish->SetType(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FishObject.SetType: no kind given!"));
    EXPECT_EQ(fish->Type(), kind.get());
    EXPECT_NE(fish->Anim(), nullptr);
}

TEST_F(FishObjectTest, AReturnedObjectIsIdleAndDetached) {
    Fish_ObjectPool* pool = MakeFishPool();
    FishObject* fish = pool->GetObject();
    ASSERT_NE(fish, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetLocalScale(Vector3(0.5f));  // a scaled stack: its scale stays with it
    fish->GetTransform().SetParent(&holder->GetTransform());
    // The caller names no pool; the fish finds its own. The return has to undo the carrier's
    // parent and scale, because the next GetObject hands out this same object.
    fish->ReturnToPool();
    EXPECT_FALSE(fish->GetGameObject().ActiveSelf());
    EXPECT_EQ(fish->GetTransform().Parent(), nullptr);
    EXPECT_EQ(fish->GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_EQ(pool->GetObject(), fish);
}

class FishStackTest : public FishingWorldTest {};

TEST_F(FishStackTest, HasProductOfTypeComparesKindsByIdentity) {
    auto mackerel = MakeKind("Mackerel", true);
    auto twin = MakeKind("Mackerel", true);  // same name, another kind
    Fish_ObjectPool* pool = MakeFishPool();
    GameObject* holder = GameObject::Create("Stack");
    auto* stack = holder->AddComponent<FishStack>();
    // A second stack on the same game object stays empty, to show that a stack answers for its own
    // contents and not for its neighbour's.
    auto* boat = holder->AddComponent<FishStack_Multi>();
    EXPECT_FALSE(stack->HasProductOfType(mackerel.get()));

    FishObject* fish = pool->GetObject();
    fish->SetType(mackerel.get());
    // Puts the fish in without a flight to wait for, so the checks need no frame.
    stack->InitializeWithObjects({fish});
    EXPECT_TRUE(stack->HasProductOfType(mackerel.get()));
    EXPECT_FALSE(stack->HasProductOfType(twin.get()));
    EXPECT_FALSE(boat->HasProductOfType(mackerel.get()));
    EXPECT_EQ(FishStacks::CountOfType(*stack, mackerel.get()), 1);
}

TEST_F(FishStackTest, OnlyAPlayersStackPulsesOnEachArrival) {
    int pulses = 0;
    // The hook is shared by both stacks made below, so the count goes back to zero before each of
    // them.
    CarryPresentation::Hooks().playHaptic = [&](CarryHaptic pulse) {
        if (pulse == CarryHaptic::SoftImpact) ++pulses;
    };
    auto kind = MakeKind("Mackerel", false);
    Fish_ObjectPool* pool = MakeFishPool();
    for (const bool player : {true, false}) {
        pulses = 0;
        GameObject* holder = GameObject::Create("Stack");
        // Inactive during setup, so that the player flag is already set when the stack first
        // becomes active.
        holder->SetActive(false);
        auto* stack = holder->AddComponent<FishStack>();
        stack->SetIsPlayerStack(player);
        holder->SetActive(true);
        for (int i = 0; i < 2; ++i) {
            FishObject* fish = pool->GetObject();
            fish->SetType(kind.get());
            stack->ReceiveObject(fish);
        }
        // Both fish were sent in the same frame, and two seconds let them arrive. The object count
        // is checked for both stacks, so zero pulses in the second pass means silent arrivals, not
        // missing ones.
        StepSeconds(2.0f);
        EXPECT_EQ(stack->ObjectCount(), 2);
        EXPECT_EQ(pulses, player ? 2 : 0) << player;
    }
}

}  // namespace
}  // namespace seaside
