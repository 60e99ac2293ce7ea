/*
 * Carries a customer through its visit by reacting to events: arrivals of the controller steer the
 * walk, and products received by the stack drive the order to its end. Order comes first, then
 * SetShelf, then GoToStandPoint, because each reads what the one before stored and does nothing
 * without it. The last wanted product moves the customer from the shelf to the queue, and LeaveBar
 * later reuses the arrival event to end in Die. The flags _approaching, _cashedOut, _leaving and
 * _dead tell the phases apart and keep a step from running twice.
 */
#include "game/customers/customer.h"

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "game/carry/global_object_pool.h"
#include "game/customers/actor_customer.h"
#include "game/customers/queue_customer.h"
#include "game/customers/served_customer_counter.h"
#include "game/framework/velto_logger.h"

namespace seaside {

Actor_Customer* Customer::Actor() const { return _actor.Get(); }
Queue_Customer* Customer::Queue() const { return _queue.Get(); }

void Customer::SetParts(CharacterControllerDestination* controller, Actor_Customer* actor, FishStack* stack,
                        Animator* anim) {
    _controller = controller;
    _actor = actor;
    _stack = stack;
    _anim = anim;
}

void Customer::SetTimings(float moneyDropInterval, float rotationAndMoveDuration, float animationTransitionSpeed) {
    _moneyDropInterval = moneyDropInterval;
    _rotationAndMoveDuration = rotationAndMoveDuration;
    _animationTransitionSpeed = animationTransitionSpeed;
}

// The stack is read once here, so a customer set up from code needs SetParts before Start.
// _registered remembers that a counter existed, so that Die and OnDestroy know whether there is
// anything to take back.
void Customer::Start() {
    if (ServedCustomerCounter* counter = ServedCustomerCounter::Instance()) {
        counter->RegisterCustomer(this);
        _registered = true;
    }
    SubscribeToStack();
}

void Customer::OnDestroy() {
    // Die clears _registered, so a customer that walked out is not removed a second time here,
    // while one destroyed in some other way still is.
    if (_registered)
        if (ServedCustomerCounter* counter = ServedCustomerCounter::Instance()) counter->RemoveCustomer(this);
    _registered = false;
    UnsubscribeFromStack();
    UnsubscribeFromController();
    _turnTween.Kill();
    _handsTween.Kill();
}

void Customer::Initialize(Queue_Customer* queue, Transform* exitPoint) {
    _queue = queue;
    _exitPoint = exitPoint;
}

void Customer::Order(FishType* type) {
    // Stored before the event is raised, so a listener that asks TypeWant() already gets the new
    // kind.
    _typeWant = type;
    OnOrder.Raise(type);
}

void Customer::SetShelf(const std::vector<Ref<Shelf>>& shelves) {
    // Cleared first: if no shelf matches, the customer has none, rather than the one from an
    // earlier order.
    _shelf = {};
    const FishType* want = _typeWant.Get();
    if (!want) return;
    for (const Ref<Shelf>& candidate : shelves) {
        Shelf* shelf = candidate.Get();
        // Kinds are compared by identity, so shelf and order must refer to the same FishType
        // object.
        if (shelf && shelf->Type() == want && shelf->GetGameObject().ActiveSelf()) {
            _shelf = shelf;
            return;
        }
    }
}

namespace {
StandPoint* FirstFreeStandPoint(const Shelf& shelf) {
    for (const Ref<StandPoint>& p : shelf.CustomerStandPoints())
        if (StandPoint* point = p.Get(); point && !point->HasCustomerStanding()) return point;
    return nullptr;
}
}  // namespace

void Customer::SetStandPoint() {
    const Shelf* shelf = _shelf.Get();
    if (!shelf || shelf->FullOnStand()) return;
    _standPoint = FirstFreeStandPoint(*shelf);
}

void Customer::GoToStandPoint() {
    const Shelf* shelf = _shelf.Get();
    if (!shelf || shelf->FullOnStand()) return;
    // Searched afresh instead of using the result of SetStandPoint, which reserves nothing:
    // another customer may have taken that point since.
    StandPoint* point = FirstFreeStandPoint(*shelf);
    CharacterControllerDestination* controller = _controller.Get();
    if (!point) return;
    if (!controller) {
        VeltoLogger::Error("Customer " + GetGameObject().Name() + " has no controller to walk with!", this);
        return;
    }
    _standPoint = point;
    // Reserved before the walk begins, so that customers choosing a point in the meantime pass
    // over this one.
    point->SetCustomer(this);
    if (!_listensForArrival) controller->DestinationReached.Subscribe(this, &Customer::HandleArrival);
    _listensForArrival = true;
    // Set before the destination, so the next arrival is taken as the end of the first leg and not
    // as having reached the stand point.
    _approaching = true;
    controller->SetDestination(ApproachPoint(*point, *shelf));
    OnHeadsForShelf.Raise(_shelf.Get());
}

// Stand points stand side by side in front of their shelf, so the way to a far one may lead past a
// near one's occupant, who would be pushed off its place. A customer comes up from the front: first
// to a point kApproachDistance out from its stand point, away from the shelf, then straight in.
Vector3 Customer::ApproachPoint(const StandPoint& point, const Shelf& shelf) {
    const Vector3 place = point.GetTransform().Position();
    Vector3 outward = place - shelf.GetTransform().Position();
    // Only the ground direction counts; a height difference between shelf and stand point would
    // otherwise tilt and shorten the offset. With an outward of (3, 0, 4) the length is 5 and the
    // factor 2 / 5 = 0.4, so the approach point lies (1.2, 0, 1.6) beyond the stand point.
    outward.y = 0;
    const float length = glm::length(outward);
    // A stand point right above or below the shelf's origin gives no direction and would divide by
    // about zero; both legs then end at the same place.
    if (length < 1e-4f) return place;
    return place + outward * (kApproachDistance / length);
}

// Serves both legs of the walk: the first arrival sends the customer on to the stand point itself,
// the next one turns it to the shelf.
void Customer::HandleArrival() {
    if (!_approaching) {
        TurnTowardShelf();
        return;
    }
    _approaching = false;
    const StandPoint* point = _standPoint.Get();
    CharacterControllerDestination* controller = _controller.Get();
    if (point && controller) controller->SetDestination(point->GetTransform().Position());
}

void Customer::TurnTowardShelf() {
    const Shelf* shelf = _shelf.Get();
    if (!shelf) return;
    _turnTween.Kill();
    _turnTween = Tweens::LookAt(GetTransform(), shelf->GetTransform().Position(), _rotationAndMoveDuration);
}

void Customer::OnProductPickUp(FishObject*) {
    ++_currentProducts;
    // With two wanted, the second product cashes out; a third would still be counted and raise
    // OnPickUp, but _cashedOut keeps the customer from joining the queue again.
    if (!_cashedOut && _currentProducts >= _wantedProductsAmount) {
        _cashedOut = true;
        // Must come before joining: arrivals on the way through the queue would otherwise turn the
        // customer back toward the shelf.
        UnsubscribeFromController();
        OnCashout.Raise();
        Queue_Customer* queue = _queue.Get();
        Actor_Customer* actor = _actor.Get();
        if (queue && actor)
            queue->Join(actor);
        else
            VeltoLogger::Error("Customer " + GetGameObject().Name() + " has no queue to join!", this);
    }
    OnPickUp.Raise();
}

void Customer::LeaveBar() {
    if (_leaving) return;
    // Set before OnLeave, so listeners already see IsLeaving() as true and a second call does
    // nothing.
    _leaving = true;
    OnLeave.Raise();
    if (Actor_Customer* actor = _actor.Get()) actor->ClearStandingRotation();
    CharacterControllerDestination* controller = _controller.Get();
    const Transform* exit = _exitPoint.Get();
    if (!controller || !exit) {
        VeltoLogger::Error("Customer " + GetGameObject().Name() + " has no way out!", this);
        // Without a controller or an exit no arrival could ever end the visit, so it ends at once.
        Die();
        return;
    }
    controller->SetDestination(exit->Position());
    controller->DestinationReached.Subscribe(this, &Customer::Die);
}

// Reached by arriving at the exit or straight from LeaveBar. The counter is updated and the
// products are returned before OnDie, so its listeners find both done while the object still
// exists.
void Customer::Die() {
    if (_dead) return;
    _dead = true;
    if (CharacterControllerDestination* controller = _controller.Get())
        controller->DestinationReached.Unsubscribe(this, &Customer::Die);
    if (_registered)
        if (ServedCustomerCounter* counter = ServedCustomerCounter::Instance()) counter->RemoveCustomer(this);
    _registered = false;
    if (FishStack* stack = _stack.Get(); stack && stack->HasObject())
        for (const Ref<FishObject>& product : stack->GetEveryObject())
            if (FishObject* obj = product.Get()) obj->ReturnToPool();
    OnDie.Raise();
    Destroy(&GetGameObject());
}

void Customer::RaiseHands(FishObject*) {
    const Animator* anim = _anim.Get();
    // Hands already fully up need no new blend; hands still on their way, up or down, get a fresh
    // one toward 1.
    if (anim && anim->GetLayerWeight(kHandsLayer) < 1.0f) BlendHands(1.0f);
}

void Customer::LowerHands(FishObject*) {
    const FishStack* stack = _stack.Get();
    // Hands stay up while other products remain. This relies on the stack no longer counting the
    // last product when OnGiveObject is raised.
    if (stack && !stack->HasObject()) BlendHands(0.0f);
}

void Customer::BlendHands(float weight) {
    Animator* anim = _anim.Get();
    if (!anim) return;
    // One blend at a time: a raise and a lower running together would both write the layer's
    // weight.
    _handsTween.Kill();
    // The callbacks hold this reference and check it on each use, so an animator that goes away in
    // mid-blend is skipped. The last argument, _animationTransitionSpeed, is a duration: a larger
    // value blends more slowly.
    const Ref<Animator> target(anim);
    _handsTween = Tweens::To(
                      [target] {
                          const Animator* a = target.Get();
                          return a ? a->GetLayerWeight(kHandsLayer) : 0.0f;
                      },
                      [target](float w) {
                          if (Animator* a = target.Get()) a->SetLayerWeight(kHandsLayer, w);
                      },
                      weight, _animationTransitionSpeed)
                      .SetTarget(*anim);
}

void Customer::SubscribeToStack() {
    FishStack* stack = _stack.Get();
    if (!stack) {
        VeltoLogger::Error("Customer " + GetGameObject().Name() + " has no stack for its products!", this);
        return;
    }
    stack->OnObjectReceiveBegin.Subscribe(this, &Customer::OnProductPickUp);
    stack->OnGiveObject.Subscribe(this, &Customer::LowerHands);
    stack->OnObjectReceiveBegin.Subscribe(this, &Customer::RaiseHands);
    // Remembered apart from _stack, so the handlers come off the stack they were put on even if
    // SetParts has replaced _stack since.
    _subscribedStack = stack;
}

void Customer::UnsubscribeFromStack() {
    FishStack* stack = _subscribedStack.Get();
    if (!stack) return;
    stack->OnObjectReceiveBegin.Unsubscribe(this, &Customer::OnProductPickUp);
    stack->OnGiveObject.Unsubscribe(this, &Customer::LowerHands);
    stack->OnObjectReceiveBegin.Unsubscribe(this, &Customer::RaiseHands);
    _subscribedStack = {};
}

void Customer::UnsubscribeFromController() {
    // Cleared even when nothing is subscribed. Only HandleArrival is detached here; the exit's
    // subscription to Die is separate and removed by Die.
    _approaching = false;
    if (!_listensForArrival) return;
    _listensForArrival = false;
    if (CharacterControllerDestination* controller = _controller.Get())
        controller->DestinationReached.Unsubscribe(this, &Customer::HandleArrival);
}

SEASIDE_REGISTER(Customer) {
    t.Implements<IShelfCustomer>()
        .Field("_controller", &Customer::_controller)
        .Field("_actor", &Customer::_actor)
        .Field("_stack", &Customer::_stack)
        .Field("_anim", &Customer::_anim)
        .Field("_moneyDropInterval", &Customer::_moneyDropInterval, FieldRange{0, 60})
        .Field("_rotationAndMoveDuration", &Customer::_rotationAndMoveDuration, FieldRange{0, 60})
        .Field("_animationTransitionSpeed", &Customer::_animationTransitionSpeed, FieldRange{0, 60});
}

}  // namespace seaside
