/*
 * Moves products from carriers onto a stack and from there to customers, at most one each way per
 * frame. Enter and exit calls keep the lists of who is present. Update advances the timers and
 * tries StockOne before ServeOne; the receive and give timers return to zero only when their step
 * reports true. Awake subscribes ResetDelay to the stack present at that moment, so the stack has
 * to be set before then for arrivals to hold serving back.
 */
#include "game/stations/shelf.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/framework/gameplay_events.h"
#include "game/framework/list_extensions.h"

namespace seaside {

void Shelf::Awake() {
    if (FishStack_Multi* stack = _stack.Get()) {
        stack->OnObjectReceiveBegin.Subscribe(this, &Shelf::ResetDelay);
        _subscribedStack = stack;
    }
}

void Shelf::OnDestroy() {
    // Uses the remembered stack, because SetStack may have pointed _stack elsewhere since Awake.
    if (FishStack_Multi* stack = _subscribedStack.Get()) stack->OnObjectReceiveBegin.Unsubscribe(this, &Shelf::ResetDelay);
    _subscribedStack = {};
}

void Shelf::CustomerEntered(GameObject* object) {
    IShelfCustomer* customer = object ? object->GetComponent<IShelfCustomer>() : nullptr;
    if (!customer) return;
    DropGoneCustomers();
    const bool listed = std::any_of(_enteredCustomers.begin(), _enteredCustomers.end(),
                                    [customer](const Ref<IShelfCustomer>& c) { return c.Get() == customer; });
    if (!listed) _enteredCustomers.emplace_back(customer);
}

void Shelf::CustomerExited(GameObject* object) {
    const IShelfCustomer* customer = object ? object->GetComponent<IShelfCustomer>() : nullptr;
    // Runs before the null check, so even an exit without a customer prunes dead handles.
    DropGoneCustomers();
    if (!customer) return;
    std::erase_if(_enteredCustomers, [customer](const Ref<IShelfCustomer>& c) { return c.Get() == customer; });
}

void Shelf::DropGoneCustomers() {
    std::erase_if(_enteredCustomers, [](const Ref<IShelfCustomer>& c) { return !c; });
}

bool Shelf::FullOnStand() const {
    return std::none_of(_customerStandPoints.begin(), _customerStandPoints.end(), [](const Ref<StandPoint>& p) {
        const StandPoint* point = p.Get();
        // A dead handle does not count as a free point: with one point gone and the other taken,
        // the shelf is full.
        return point && !point->HasCustomerStanding();
    });
}

void Shelf::Update() {
    const float dt = Time::DeltaTime();
    // These two timers also run while nobody is here. After 3 s of quiet, the first carrier passes
    // a 0.2 s interval at once, yet only one product moves, because the timer then drops to 0
    // rather than by one interval.
    _receiveTimer += dt;
    _giveTimer += dt;
    DropGoneCustomers();
    if (_enteredCustomers.empty() && _enteredStaffs.Empty()) return;
    if (_receiveTimer >= _receiveInterval && StockOne()) _receiveTimer = 0.0f;
    _delayTimer += dt;
    if (_delayTimer >= _delay && _giveTimer >= _giveInterval && ServeOne()) _giveTimer = 0.0f;
}

bool Shelf::StockOne() {
    FishType* type = _type.Get();
    FishStack_Multi* stack = _stack.Get();
    if (!type || !stack) return false;
    Staff* staff = _enteredStaffs.ChooseBest([type](const Staff& s) { return s.HasProductOfType(type); });
    // Room is checked before the product is fetched, since fetching removes it from the carrier.
    // With a capacity of 12, a count of 11 admits one more and 12 refuses.
    if (!staff || stack->ObjectCount() >= _shelfCapacity) return false;
    FishObject* product = staff->GetProductOfType(type);
    if (!product) return false;
    stack->ReceiveObject(product);
    product->GetTransform().SetLocalScale(Vector3(kDisplayScale));
    GameplayEvents::Current().ProductShelved.Raise(GetGameObject().Name());
    return true;
}

bool Shelf::ServeOne() {
    FishStack_Multi* stack = _stack.Get();
    if (!stack || !stack->HasObject() || _enteredCustomers.empty()) return false;
    const Ref<IShelfCustomer> drawn = ListExtensions::Random(_enteredCustomers);
    IShelfCustomer* customer = drawn.Get();
    if (!customer) return false;
    // A drawn customer who wants another kind or has enough ends this attempt. _giveTimer stays
    // due, so a later frame draws again without waiting another interval.
    if (customer->TypeWant() != _type.Get() || customer->CurrentProducts() >= customer->WantedProductsAmount())
        return false;
    FishStack* hands = customer->Stack();
    if (!hands) return false;
    FishObject* product = stack->GetObject();
    product->GetTransform().SetLocalScale(Vector3(1.0f));
    hands->ReceiveObject(product);
    GameplayEvents::Current().ProductSold.Raise(GetGameObject().Name());
    return true;
}

SEASIDE_REGISTER(Shelf) {
    t.Field("_stack", &Shelf::_stack)
        .Field("_type", &Shelf::_type)
        .Field("_customerStandPoints", &Shelf::_customerStandPoints)
        .Field("_assistantPoint", &Shelf::_assistantPoint)
        .Field("_receiveInterval", &Shelf::_receiveInterval)
        .Field("_giveInterval", &Shelf::_giveInterval)
        .Field("_delay", &Shelf::_delay)
        .Field("_shelfCapacity", &Shelf::_shelfCapacity)
        .Method("CustomerEntered", &Shelf::CustomerEntered)
        .Method("CustomerExited", &Shelf::CustomerExited)
        .Method("StaffEntered", &Shelf::StaffEntered)
        .Method("StaffExited", &Shelf::StaffExited);
}

}  // namespace seaside
