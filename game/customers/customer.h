#pragma once
// Customer: the order logic of a customer. It orders one product kind (Order), finds the shelf of
// that kind (SetShelf) and a free stand point in front of it (SetStandPoint), walks there and
// reserves it (GoToStandPoint), is handed products one by one by the shelf into its own stack, and
// once it has what it wants frees the stand point (OnCashout) and joins the cash desk's queue. After
// paying it leaves (LeaveBar: OnLeave, then the walk to the exit) and at the exit dies: products
// still in its hands go back to their pool, OnDie is raised and its object is destroyed.
//
// The order's kind is set by Order itself, whether or not a bubble listens. The shelf and the stand
// point reads are the IShelfCustomer side (TypeWant, CurrentProducts, WantedProductsAmount, Stack,
// the cash-out event). Layer 1 of _anim is the hands layer: raised while products arrive, lowered
// once the last one leaves the stack.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/world_event.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller_destination.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"
#include "game/stations/i_shelf_customer.h"
#include "game/stations/shelf.h"
#include "game/stations/stand_point.h"

namespace seaside {

class Actor_Customer;
class Queue_Customer;

struct CustomerHeadsForShelfTag;

class Customer : public Component, public IShelfCustomer {
    SEASIDE_TYPE(Customer, Component)

public:
    static constexpr int kHandsLayer = 1;

    // A customer reserved a stand point at this shelf and walks there (every customer of the world).
    static inline WorldEvent<CustomerHeadsForShelfTag, Shelf*> OnHeadsForShelf;

    Event<FishType*> OnOrder;
    Event<> OnPickUp;
    Event<> OnCashout;
    Event<> OnLeave;
    Event<> OnDie;

    void Start() override;
    void OnDestroy() override;

    void Initialize(Queue_Customer* queue, Transform* exitPoint);
    // Wants `type` from now on and raises OnOrder(type).
    void Order(FishType* type);
    // The first shelf of the list that sells the wanted kind and is active itself; none otherwise.
    void SetShelf(const std::vector<Ref<Shelf>>& shelves);
    // The first free stand point of the shelf (nothing is reserved); unchanged without a shelf or
    // when the shelf is full on stand.
    void SetStandPoint();
    // Reserves the first free stand point until the order is complete and walks there, coming up
    // from the front (by way of a point out from it, away from the shelf), then faces the shelf.
    void GoToStandPoint();
    // Raises OnLeave and walks to the exit, where the customer dies.
    void LeaveBar();
    // A product begins to arrive in the hands.
    void OnProductPickUp(FishObject* product);

    // IShelfCustomer
    FishType* TypeWant() const override { return _typeWant.Get(); }
    int CurrentProducts() const override { return _currentProducts; }
    int WantedProductsAmount() const override { return _wantedProductsAmount; }
    FishStack* Stack() const override { return _stack.Get(); }
    Event<>& CashoutEvent() override { return OnCashout; }

    void SetTypeWant(FishType* type) { _typeWant = type; }
    void SetCurrentProducts(int count) { _currentProducts = count; }
    void SetWantedProductsAmount(int amount) { _wantedProductsAmount = amount; }

    float MoneyDropInterval() const { return _moneyDropInterval; }
    StandPoint* GetStandPoint() const { return _standPoint.Get(); }
    Shelf* GetShelf() const { return _shelf.Get(); }
    Actor_Customer* Actor() const;
    Queue_Customer* Queue() const;
    CharacterControllerDestination* Controller() const { return _controller.Get(); }
    // On the way out (paid) or gone: what it holds is no longer the shop's.
    bool IsLeaving() const { return _leaving || _dead; }

    // Set-up from code (tests); content sets the fields.
    void SetParts(CharacterControllerDestination* controller, Actor_Customer* actor, FishStack* stack,
                  Animator* anim = nullptr);
    void SetTimings(float moneyDropInterval, float rotationAndMoveDuration, float animationTransitionSpeed);

private:
    // How far out from its stand point a customer comes up to it from the front (world units).
    static constexpr float kApproachDistance = 2.0f;

    static Vector3 ApproachPoint(const StandPoint& point, const Shelf& shelf);
    void HandleArrival();
    void TurnTowardShelf();
    void Die();
    void RaiseHands(FishObject*);
    void LowerHands(FishObject*);
    void BlendHands(float weight);
    void SubscribeToStack();
    void UnsubscribeFromStack();
    void UnsubscribeFromController();

    Ref<CharacterControllerDestination> _controller;
    Ref<Actor_Customer> _actor;
    Ref<FishStack> _stack;
    Ref<Animator> _anim;
    float _moneyDropInterval = 0.2f;         // seconds
    float _rotationAndMoveDuration = 0.3f;   // seconds
    float _animationTransitionSpeed = 0.2f;  // seconds
    Ref<Transform> _exitPoint;
    Ref<Queue_Customer> _queue;
    Ref<FishType> _typeWant;
    Ref<Shelf> _shelf;
    Ref<StandPoint> _standPoint;
    int _currentProducts = 0;
    int _wantedProductsAmount = 1;

    Ref<FishStack> _subscribedStack;
    bool _registered = false;
    bool _listensForArrival = false;
    bool _approaching = false;  // on the way to the point in front of the stand point
    bool _cashedOut = false;
    bool _leaving = false;
    bool _dead = false;
    Tween _turnTween;
    Tween _handsTween;
};

}  // namespace seaside
