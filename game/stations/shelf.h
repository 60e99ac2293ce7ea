#pragma once
// Shelf: displays one product kind. Carriers standing at it (StaffEntered / StaffExited) who carry
// that kind stock it, one product per _receiveInterval, up to _shelfCapacity; customers standing
// at it (CustomerEntered / CustomerExited) who want that kind are served one product per
// _giveInterval into their own stack, once stocking has paused for _delay seconds (the delay
// restarts whenever a product begins to arrive). Each interval timer restarts after a product is
// stocked or served, as the coast and the stations do. Products on display are at 70 % size and
// back to full size when a customer takes one. Entering is idempotent and the lists are handles:
// a customer or carrier that no longer exists is never read.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_stacks.h"
#include "game/stations/i_shelf_customer.h"
#include "game/stations/staff_list.h"
#include "game/stations/stand_point.h"

namespace seaside {

class Shelf : public Component {
    SEASIDE_TYPE(Shelf, Component)

public:
    static constexpr float kDisplayScale = 0.7f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void CustomerEntered(GameObject* customer);
    void CustomerExited(GameObject* customer);
    void StaffEntered(GameObject* staff) { _enteredStaffs.Enter(staff); }
    void StaffExited(GameObject* staff) { _enteredStaffs.Exit(staff); }

    // No stand point is free (also true without stand points).
    bool FullOnStand() const;

    FishStack_Multi* Stack() const { return _stack.Get(); }
    FishType* Type() const { return _type.Get(); }
    int Capacity() const { return _shelfCapacity; }
    const std::vector<Ref<StandPoint>>& CustomerStandPoints() const { return _customerStandPoints; }
    Transform* AssistantPoint() const { return _assistantPoint.Get(); }
    const StaffList& EnteredStaffs() const { return _enteredStaffs; }

    void SetStack(FishStack_Multi* stack) { _stack = stack; }
    void SetType(FishType* type) { _type = type; }
    void SetCapacity(int capacity) { _shelfCapacity = capacity; }
    void SetStandPoints(std::vector<Ref<StandPoint>> points) { _customerStandPoints = std::move(points); }
    void SetTimings(float receiveInterval, float giveInterval, float delay) {
        _receiveInterval = receiveInterval;
        _giveInterval = giveInterval;
        _delay = delay;
    }

private:
    bool StockOne();
    bool ServeOne();
    void ResetDelay(FishObject*) { _delayTimer = 0.0f; }
    void DropGoneCustomers();

    Ref<FishStack_Multi> _stack;
    Ref<FishType> _type;
    std::vector<Ref<StandPoint>> _customerStandPoints;
    Ref<Transform> _assistantPoint;
    float _receiveInterval = 0.2f;
    float _giveInterval = 0.5f;
    float _delay = 0.5f;
    int _shelfCapacity = 12;

    std::vector<Ref<IShelfCustomer>> _enteredCustomers;
    StaffList _enteredStaffs;
    float _receiveTimer = 0.0f;
    float _giveTimer = 0.0f;
    float _delayTimer = 0.0f;
    Ref<FishStack_Multi> _subscribedStack;
};

}  // namespace seaside
