#pragma once
// Small assistant worlds built in code: a walkable floor, assistants (an agent, a destination
// controller, a carrier and one behaviour) and the places they work between, each with its
// assistant point. The places get no trigger volumes: a test hands products to an assistant or
// takes them away itself, as a place standing in for it would, and reads where the assistant was
// sent from its agent's destination.
#include <gtest/gtest.h>

#include <string>

#include "../stations/stations_test_world.h"
#include "engine/core/registry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_walkable.h"
#include "game/assistants/assistant_behaviour.h"
#include "game/characters/character_controller_destination.h"
#include "game/fishing/passive_income/passive_income.h"
#include "game/stations/canned_fish_maker.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/cooking_place.h"
#include "game/stations/shelf.h"

namespace seaside::test {

class AssistantsWorldTest : public StationsWorldTest {
protected:
    void SetUp() override {
        StationsWorldTest::SetUp();
        GameObject* floor = GameObject::Create("Floor");
        floor->AddComponent<NavMeshWalkable>()->SetSize({40, 1, 40});
        GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    }

    static Transform* Point(const char* name, const Vector3& at, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        object->GetTransform().SetPosition(at);
        return &object->GetTransform();
    }
    template <class P>
    static void SetAssistantPoint(P& place, Transform* point) {
        ASSERT_TRUE(Registry::SetField(place, "_assistantPoint", Ref<Transform>(point)));
    }

    // An assistant of kind B standing at `at`, inactive until Wake: the test wires it first.
    template <class B>
    B* MakeAssistant(const char* name, const Vector3& at, int capacity = 5) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetStoppingDistance(0.1f);
        auto* controller = object->AddComponent<CharacterControllerDestination>();
        controller->SetAgent(agent);
        GameObject* front = GameObject::Create("Stack", &object->GetTransform());
        auto* stack = front->AddComponent<FishStack>();
        stack->Capacity().SetValue(capacity);
        ShortFlights(*stack);
        auto* staff = object->AddComponent<Staff>();
        staff->SetStack(stack);
        auto* behaviour = object->AddComponent<B>();
        behaviour->SetCarrier(controller, staff);
        return behaviour;
    }
    // Activates the assistant and runs its first frame.
    static void Wake(AssistantBehaviour& assistant) {
        assistant.GetGameObject().SetActive(true);
        Step();
    }

    CoastFishPicker* MakeCoast(const Vector3& at) {
        GameObject* object = GameObject::Create("Coast");
        object->GetTransform().SetPosition(at);
        auto* coast = object->AddComponent<CoastFishPicker>();
        coast->SetStack(MakeMulti("CoastStack", at));
        SetAssistantPoint(*coast, Point("CoastPoint", at + Vector3{0, 0, -1}, object));
        return coast;
    }
    // A passive-income spot that never catches by itself: the test fills its stack.
    PassiveIncome* MakePassiveIncome(const Vector3& at) {
        GameObject* object = GameObject::Create("PassiveIncome");
        object->GetTransform().SetPosition(at);
        auto* spot = object->AddComponent<PassiveIncome>();
        spot->Configure(Kinds({raw.get()}), MakeMulti("SpotStack", at), &object->GetTransform(), 1e6f, 1e6f);
        SetAssistantPoint(*spot, Point("SpotPoint", at + Vector3{1, 0, 0}, object));
        return spot;
    }
    Shelf* MakeShelf(const char* name, FishType* kind, const Vector3& at, int capacity = 2) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        auto* shelf = object->AddComponent<Shelf>();
        FishStack_Multi* display = MakeMulti("Display", at, capacity);
        display->GetTransform().SetParent(&object->GetTransform());
        shelf->SetStack(display);
        shelf->SetType(kind);
        shelf->SetCapacity(capacity);
        SetAssistantPoint(*shelf, Point("ShelfPoint", at + Vector3{-1, 0, 0}, object));
        object->SetActive(true);
        return shelf;
    }
    // A station of kind S (its receiver R and giver G) making `output`, whose input takes `regular`.
    template <class S, class R, class G>
    S* MakeStation(const char* name, FishType* output, const Vector3& at, int regular = 2) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        auto* station = object->AddComponent<S>();
        GameObject* inSide = GameObject::Create("Receiver", &object->GetTransform());
        GameObject* outSide = GameObject::Create("Giver", &object->GetTransform());
        inSide->GetTransform().SetPosition(at + Vector3{-2, 0, -1});
        outSide->GetTransform().SetPosition(at + Vector3{-2, 0, 1});
        auto* receiver = inSide->AddComponent<R>();
        auto* giver = outSide->AddComponent<G>();
        receiver->SetStack(MakeMulti("Input", inSide->GetTransform().Position()));
        giver->SetStack(MakeMulti("Output", outSide->GetTransform().Position()));
        receiver->SetStation(station);
        giver->SetStation(station);
        SetAssistantPoint(*receiver, Point("ReceiverPoint", inSide->GetTransform().Position(), inSide));
        SetAssistantPoint(*giver, Point("GiverPoint", outSide->GetTransform().Position(), outSide));
        station->SetSides(receiver, giver);
        station->SetReceiveTypes(Kinds({raw.get()}));
        station->SetCapacities(regular, 100);
        station->SetTimings(1e6f, 1.0f);  // never converts by itself
        if constexpr (std::is_same_v<S, CookingPlace>)
            station->SetFriedFishType(output);
        else
            station->SetGiveType(output);
        object->SetActive(true);
        return station;
    }

    // Products of a kind put on a place's stack at once.
    static void Fill(FishStack_Multi& stack, FishType* kind, int count) {
        for (int i = 0; i < count; ++i) stack.ReceiveObject(Product(kind, stack.GetTransform().Position()));
    }
    static void Empty(FishStack_Multi& stack) { stack.GetEveryObject(); }
    // What a place takes from the assistant: every product it holds, top first.
    static void TakeEverything(Staff& staff) {
        while (FishObject* top = staff.Stack()->ObjectAt(staff.Stack()->ObjectCount() - 1))
            staff.GetProductOfType(top->Type());
    }

    static Vector3 SentTo(const AssistantBehaviour& assistant) {
        return assistant.DestinationController()->Agent()->Destination();
    }
    static bool SentTo(const AssistantBehaviour& assistant, const Vector3& where) {
        const Vector3 d = SentTo(assistant) - where;
        return glm::length(Vector2{d.x, d.z}) < 1e-3f;
    }
    static bool SentTo(const AssistantBehaviour& assistant, const Transform* point) {
        return SentTo(assistant, point->Position());
    }
    template <class State>
    static bool In(const AssistantBehaviour& assistant) {
        return dynamic_cast<State*>(assistant.ActiveState()) != nullptr;
    }
};

}  // namespace seaside::test
