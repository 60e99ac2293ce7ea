#pragma once
// The three states every assistant kind runs, written once over the kind's behaviour B (the machine
// keys states by their exact class, so each kind's instantiations are states of their own). B names
// them (B::IdleState, B::FetchingState, B::DeliveringState; AssistantKind below does) and answers HasEnoughFish, SourceCanServe, DestinationHasRoom,
// DestinationStillTakes, GoToSource, GoToDestination (false: no destination fits what it carries) and
// GoToDefaultPosition.
//
// Idle: walks home. Carrying something, it starts delivering once the destination has room;
//       carrying nothing, it starts fetching once the source can serve.
// Fetching: walks to the source. As soon as it carries anything (one product is enough) it
//       delivers if the destination has room, else it goes idle.
// Delivering: walks to the destination (idle at once when there is none). As soon as it carries
//       nothing it fetches if the source can serve, else it goes idle. If the destination stops
//       taking anything it carries, it chooses again.
// An assistant standing at a place that refuses its products stays there until they are taken.
#include "game/framework/state_machine.h"

namespace seaside {

template <class B>
class AssistantStateBase : public StateBase {
public:
    AssistantStateBase(StateMachine& stateMachine, B& behaviour) : StateBase(stateMachine), _behaviour(behaviour) {}

protected:
    B& _behaviour;
};

template <class B>
class AssistantIdleStateOf : public AssistantStateBase<B> {
public:
    using AssistantStateBase<B>::AssistantStateBase;

    void Enter() override { this->_behaviour.GoToDefaultPosition(); }
    void Update() override {
        B& behaviour = this->_behaviour;
        if (behaviour.HasEnoughFish()) {
            if (behaviour.DestinationHasRoom()) this->template EnterState<typename B::DeliveringState>();
        } else if (behaviour.SourceCanServe()) {
            this->template EnterState<typename B::FetchingState>();
        }
    }
};

template <class B>
class AssistantFetchingStateOf : public AssistantStateBase<B> {
public:
    using AssistantStateBase<B>::AssistantStateBase;

    void Enter() override { this->_behaviour.GoToSource(); }
    void Update() override {
        B& behaviour = this->_behaviour;
        if (!behaviour.DoneFetching()) return behaviour.FollowSource();
        if (behaviour.DestinationHasRoom())
            this->template EnterState<typename B::DeliveringState>();
        else
            this->template EnterState<typename B::IdleState>();
    }
};

template <class B>
class AssistantDeliveringStateOf : public AssistantStateBase<B> {
public:
    using AssistantStateBase<B>::AssistantStateBase;

    void Enter() override {
        _carried = this->_behaviour.CarriedCount();
        if (!this->_behaviour.GoToDestination()) this->template EnterState<typename B::IdleState>();
    }
    void Update() override {
        B& behaviour = this->_behaviour;
        const int carried = behaviour.CarriedCount();
        if (carried < _carried) behaviour.RecordDelivered(_carried - carried);
        _carried = carried;
        if (!behaviour.HasEnoughFish()) {
            if (behaviour.SourceCanServe())
                this->template EnterState<typename B::FetchingState>();
            else
                this->template EnterState<typename B::IdleState>();
        } else if (!behaviour.DestinationStillTakes()) {
            this->template EnterState<typename B::DeliveringState>();
        }
    }

private:
    int _carried = 0;  // products held at the last look, to count what was handed over
};

// The base of a concrete assistant kind Self, derived from Base (an AssistantBehaviour): names the
// kind's three states and starts its machine at the first frame. Unless the kind keeps its authored
// home (keepsAuthoredHome), it waits where it stood at that frame.
template <class Self, class Base, bool keepsAuthoredHome = false>
class AssistantKind : public Base {
public:
    using IdleState = AssistantIdleStateOf<Self>;
    using FetchingState = AssistantFetchingStateOf<Self>;
    using DeliveringState = AssistantDeliveringStateOf<Self>;

    void Start() override { this->StartMachine(static_cast<Self&>(*this), keepsAuthoredHome); }
};

}  // namespace seaside
