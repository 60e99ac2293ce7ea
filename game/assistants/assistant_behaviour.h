#pragma once
// AssistantBehaviour: what every assistant kind shares. An assistant is a character with a
// CharacterControllerDestination to walk and a Staff carrier; its behaviour only decides where to
// walk. It never moves products itself: it walks to a place's assistant point, inside that place's
// trigger area, and the place hands products to or takes them from the Staff by its own rules.
//
// Each kind runs a three-state machine (idle, fetching, delivering; assistant_states.h) created at
// its first frame and ticked in its Update. The kinds differ in their source and destination; each
// offers the state machine the same five questions and moves (SourceCanServe, DestinationHasRoom,
// GoToSource, GoToDestination, DestinationStillTakes) over its own, named ones.
//
// Products that leave the Staff's stack while the assistant delivers count as its deliveries
// (Deliveries, and AssistantLedger for the run summary).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/characters/character_controller_destination.h"
#include "game/framework/state_machine.h"
#include "game/stations/staff.h"

namespace seaside {

class AssistantBehaviour : public Component {
    SEASIDE_TYPE(AssistantBehaviour, Component)

public:
    void Update() override { _stateMachine.Update(); }

    CharacterControllerDestination* DestinationController() const { return _destinationController.Get(); }
    Staff* GetStaff() const { return _staff.Get(); }
    const Vector3& DefaultPosition() const { return _defaultPosition; }
    // The machine's current state (nullptr before the first frame), for tests and tools.
    IState* ActiveState() const { return _stateMachine.ActiveState(); }
    // Products handed over at destinations since this assistant was created.
    long long Deliveries() const { return _deliveries; }

    // Carrying anything: the Staff's stack holds an object.
    bool HasEnoughFish() const;
    int CarriedCount() const;
    void GoToDefaultPosition();
    // The state machine's hook for when fetching ends: one product is enough unless a kind fills
    // its hands first.
    bool DoneFetching() const { return HasEnoughFish(); }
    // Called while fetching goes on: a kind with several sources walks to the one that serves now.
    void FollowSource() {}
    // The state machine's hook for a kind whose destination may stop taking what it carries;
    // the others keep delivering until their hands are empty.
    bool DestinationStillTakes() const { return true; }
    void RecordDelivered(int products);

    void SetCarrier(CharacterControllerDestination* controller, Staff* staff) {
        _destinationController = controller;
        _staff = staff;
    }
    void SetDefaultPosition(const Vector3& position) { _defaultPosition = position; }

protected:
    // Creates the kind's idle, fetching and delivering states (in that order), initialises the
    // machine with them and enters idle. Unless the kind keeps its authored _defaultPosition, the
    // assistant's current position becomes its home.
    template <class B>
    void StartMachine(B& self, bool keepAuthoredDefaultPosition) {
        if (!keepAuthoredDefaultPosition) _defaultPosition = GetTransform().Position();
        _stateMachine.Initialize({std::make_shared<typename B::IdleState>(_stateMachine, self),
                                  std::make_shared<typename B::FetchingState>(_stateMachine, self),
                                  std::make_shared<typename B::DeliveringState>(_stateMachine, self)});
        _stateMachine.Enter<typename B::IdleState>();
    }
    // Sends the assistant to the point (no arrival callback). A missing point is logged and the
    // assistant stays on its way; false then.
    bool WalkTo(const Transform* point, const char* place);

private:
    Ref<CharacterControllerDestination> _destinationController;
    Ref<Staff> _staff;
    Vector3 _defaultPosition{0, 0, 0};
    StateMachine _stateMachine;
    long long _deliveries = 0;
};

}  // namespace seaside
