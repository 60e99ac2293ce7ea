#pragma once
// Small station worlds built in code: product kinds, carriers with their single-column stacks,
// multi-column stacks for the coast, stations and shelves, and products of a kind. Flights are
// short (0.1 s) so a test can let them land within a few frames.
#include <memory>
#include <vector>

#include "../fishing/fishing_test_world.h"
#include "game/stations/staff.h"

namespace seaside::test {

inline std::vector<Ref<FishType>> Kinds(std::initializer_list<FishType*> kinds) {
    std::vector<Ref<FishType>> refs;
    for (FishType* kind : kinds) refs.emplace_back(kind);
    return refs;
}

class StationsWorldTest : public FishingWorldTest {
protected:
    static constexpr float kFlight = 0.1f;

    void SetUp() override {
        FishingWorldTest::SetUp();
        raw = MakeKind("Raw", false);
        other = MakeKind("Other", false);
        fried = MakeKind("Fried", false);
        canned = MakeKind("Canned", false);
    }

    template <class S>
    static void ShortFlights(S& stack) {
        stack.ReceiveAnimationSettings().duration = kFlight;
        stack.ReceiveAnimationSettings().rotationDuration = kFlight;
    }

    // An active product of a kind, at `at`.
    static FishObject* Product(FishType* kind, const Vector3& at = Vector3(0.0f)) {
        FishObject* fish = MakeFishObject("Product");
        fish->GetGameObject().SetActive(true);
        fish->SetType(kind);
        fish->GetTransform().SetPosition(at);
        return fish;
    }

    // A carrier with a stack of `capacity` that may pick and hand in every kind unless told.
    Staff* MakeStaff(const char* name, int capacity = 5, int priority = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        GameObject* front = GameObject::Create("Stack", &object->GetTransform());
        auto* stack = front->AddComponent<FishStack>();
        stack->Capacity().SetValue(capacity);
        ShortFlights(*stack);
        auto* staff = object->AddComponent<Staff>();
        staff->SetStack(stack);
        staff->SetPriority(priority);
        staff->SetCanPickTypes(Kinds({raw.get(), other.get(), fried.get(), canned.get()}));
        staff->SetCanGiveFor(Kinds({fried.get(), canned.get()}));
        object->SetActive(true);
        return staff;
    }

    static FishStack_Multi* MakeMulti(const char* name, const Vector3& at = Vector3(0.0f), int capacity = 100) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* stack = object->AddComponent<FishStack_Multi>();
        stack->SetCapacity(capacity);
        ShortFlights(*stack);
        return stack;
    }

    // Puts products of these kinds on a carrier's stack, bottom first, and lets them land.
    void Load(Staff& staff, std::initializer_list<FishType*> kinds) {
        for (FishType* kind : kinds) staff.Stack()->ReceiveObject(Product(kind));
        StepSeconds(kFlight * 2);
    }

    template <class S>
    static std::vector<FishType*> KindsOn(const S& stack) {
        std::vector<FishType*> kinds;
        for (const Ref<FishObject>& obj : stack.GetObjectList()) kinds.push_back(obj ? obj->Type() : nullptr);
        return kinds;
    }

    std::unique_ptr<FishType> raw, other, fried, canned;
};

}  // namespace seaside::test
