#pragma once
// Small customer worlds built in code, on the queue worlds' walkable ground: product kinds, a shelf
// of one kind with two stand points, the cash desk's queue, and a customer template (walker,
// Customer, Actor_Customer, OrderController, hands) that the spawner copies. The template counts
// how many customers were ever made from it.
#include <algorithm>
#include <memory>

#include "game/customers/actor_customer.h"
#include "game/customers/customer.h"
#include "game/customers/customer_spawner.h"
#include "game/customers/order_controller.h"
#include "game/customers/queue_customer.h"
#include "queue_test_world.h"

namespace seaside::test {

// Counts the copies that came to life (their creation step).
// Registered in customer_spawner_test.cpp.
class MadeCounter : public Component {
    SEASIDE_TYPE(MadeCounter, Component)

public:
    static inline int made = 0;
    void Awake() override { ++made; }
};

class CustomersWorldTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        MadeCounter::made = 0;
        NavWorld();
        fried = MakeKind("Fried", 6);
        canned = MakeKind("Canned", 4);
        queue = MakeQueue<Queue_Customer>();
        customerTemplate = MakeCustomerTemplate();
    }

    static std::unique_ptr<FishType> MakeKind(const char* name, int probability, bool unlocked = true) {
        auto kind = std::make_unique<FishType>();
        kind->SetName(name);
        kind->SetProbability(probability);
        kind->SetIsUnlocked(unlocked);
        return kind;
    }

    // A shelf of `kind` at `at` with stand points 1.5 in front of it.
    Shelf* MakeShelf(FishType* kind, const Vector3& at) {
        GameObject* object = GameObject::Create("Shelf");
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        std::vector<Ref<StandPoint>> points;
        for (float dz : {-0.6f, 0.6f}) {
            GameObject* point = GameObject::Create("StandPoint", &object->GetTransform());
            point->GetTransform().SetLocalPosition({1.5f, 0, dz});
            points.emplace_back(point->AddComponent<StandPoint>());
        }
        auto* shelf = object->AddComponent<Shelf>();
        shelf->SetType(kind);
        shelf->SetStandPoints(std::move(points));
        object->SetActive(true);
        return shelf;
    }

    // The dormant customer template.
    GameObject* MakeCustomerTemplate() {
        GameObject* object = GameObject::Create("Customer");
        object->SetActive(false);
        auto* agent = object->AddComponent<NavMeshAgent>();
        auto* controller = object->AddComponent<CharacterControllerDestination>();
        controller->SetAgent(agent);
        auto* hands = GameObject::Create("Hands", &object->GetTransform())->AddComponent<FishStack>();
        auto* customer = object->AddComponent<Customer>();
        auto* actor = object->AddComponent<Actor_Customer>();
        actor->SetCharacterController(controller);
        customer->SetParts(controller, actor, hands);
        object->AddComponent<OrderController>();
        object->AddComponent<MadeCounter>();
        return object;
    }

    CustomerSpawner* MakeSpawner(std::vector<Ref<FishType>> kinds, std::vector<Ref<Shelf>> shelves,
                                 int maxCount = 3, float interval = 1.0f) {
        GameObject* object = GameObject::Create("Spawner");
        object->SetActive(false);
        auto* spawnPoint = &GameObject::Create("SpawnPoint", &object->GetTransform())->GetTransform();
        spawnPoint->SetPosition({0, 0, -10});
        auto* exitPoint = &GameObject::Create("ExitPoint", &object->GetTransform())->GetTransform();
        exitPoint->SetPosition({6, 0, -10});
        auto* spawner = object->AddComponent<CustomerSpawner>();
        spawner->SetCustomerTemplateObject(customerTemplate);
        spawner->SetPoints(spawnPoint, exitPoint);
        spawner->SetQueue(queue);
        spawner->SetFishTypes(std::move(kinds));
        spawner->SetShelves(std::move(shelves));
        spawner->SetLimits(maxCount, interval);
        object->SetActive(true);
        return spawner;
    }

    static std::vector<Ref<FishType>> KindList(std::initializer_list<FishType*> kinds) {
        return {kinds.begin(), kinds.end()};
    }

    std::unique_ptr<FishType> fried, canned;
    Queue_Customer* queue = nullptr;
    GameObject* customerTemplate = nullptr;
};

}  // namespace seaside::test
