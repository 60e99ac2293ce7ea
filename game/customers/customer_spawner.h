#pragma once
// CustomerSpawner: brings customers into the shop. Every frame its timer grows; while fewer than
// _maxCount of its customers are alive and _spawnInterval has passed since the last spawn, it
// chooses the kind the next customer orders and, when the shelf of that kind has a free stand
// point, creates the customer at the spawn point and sends it there; otherwise it creates nothing
// and tries again next frame. A customer frees its slot when it dies at the exit (OnDie).
//
// The kind is chosen among the unlocked kinds of _fishTypes by their Probability: the remainder to
// 100 is spread evenly over them (integer division; negative above 100), r is drawn from 0 … 100,
// the entries are walked in a shuffled order and the first whose weight is at least r wins; when
// none is, the first unlocked kind does. So the weights are not the chances (see docs/customers.md).
// The draws come from the shared seeded generator. Without an unlocked kind of positive weight
// nothing spawns.
//
// At its creation the spawner puts the unlocked flags of its kinds back to the values they had when
// a spawner first saw them (their authored values): a world built anew starts with only the kinds
// its active stations and spawners unlock.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_type.h"
#include "game/stations/shelf.h"

namespace seaside {

class Customer;
class Queue_Customer;

class CustomerSpawner : public Component, public IContentCheck {
    SEASIDE_TYPE(CustomerSpawner, Component)

public:
    // The customers it spawned that may still be about, in spawn order (gone ones read as null).
    const std::vector<Ref<Customer>>& Customers() const { return _customers; }
    struct WeightEntry {
        int key = 0;     // position among the unlocked kinds
        int weight = 0;  // Probability + the spread remainder
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The kind the next customer orders, or nullptr when no unlocked kind has a positive weight.
    FishType* GetProductType();
    // The weight table of the last GetProductType, in shuffled order.
    const std::vector<WeightEntry>& LastWeights() const { return _weights; }

    int CurrentCount() const { return _currentCount; }
    float Timer() const { return _timer; }
    int MaxCount() const { return _maxCount; }

    // Set-up from code (tests); content sets the fields.
    void SetCustomerTemplateObject(GameObject* original) { _customerTemplateObject = original; }
    void SetPoints(Transform* spawnPoint, Transform* exitPoint) {
        _spawnPoint = spawnPoint;
        _exitPoint = exitPoint;
    }
    void SetQueue(Queue_Customer* queue);
    void SetFishTypes(std::vector<Ref<FishType>> types) { _fishTypes = std::move(types); }
    void SetShelves(std::vector<Ref<Shelf>> shelves) { _shelves = std::move(shelves); }
    void SetLimits(int maxCount, float spawnInterval) {
        _maxCount = maxCount;
        _spawnInterval = spawnInterval;
    }

    void CheckContent(ContentCheckReport& report) const override;

private:
    void Spawn();
    // The shelf a customer of this kind would go to, when it has a free stand point.
    const Shelf* ShelfWithRoomFor(const FishType* type) const;
    Customer* CreateCustomer();
    void DecreaseCount();
    void RestoreAuthoredUnlockFlags() const;

    std::string _customerTemplate;  // prefab path
    Ref<GameObject> _customerTemplateObject;  // code-made template (tests); not authored
    Ref<Transform> _spawnPoint;
    Ref<Transform> _exitPoint;
    Ref<Queue_Customer> _customerQueue;
    std::vector<Ref<FishType>> _fishTypes;
    std::vector<Ref<Shelf>> _shelves;
    int _maxCount = 5;
    float _spawnInterval = 3.0f;  // seconds

    int _currentCount = 0;
    float _timer = 0.0f;
    std::vector<Ref<Customer>> _customers;  // spawned, for unsubscribing; gone ones are dropped
    std::vector<FishType*> _unlocked;       // scratch of GetProductType
    std::vector<WeightEntry> _weights;      // scratch of GetProductType
    bool _reportedNoTemplate = false;
};

}  // namespace seaside
