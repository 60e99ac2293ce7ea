#pragma once
// A minimal state machine whose states are objects of their own classes, addressed by their
// concrete class. The owner creates the machine, creates every state with the machine, calls
// Initialize with all of them, enters the first one and then calls Update once per frame.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace seaside {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Update() = 0;

    template <class TState>
    void Enter() {
        EnterState(typeid(TState));
    }
    template <class TState>
    TState& GetState() {
        return static_cast<TState&>(StateOf(typeid(TState)));
    }

protected:
    // The state registered under exactly this class (no base-class match). A class that was not
    // registered is a programming error: std::out_of_range.
    virtual void EnterState(std::type_index stateClass) = 0;
    virtual IState& StateOf(std::type_index stateClass) = 0;
};

class StateMachine : public IStateMachine {
public:
    // Registers the states anew, each under its own concrete class; the active state is kept. Two
    // states of one class are a programming error: std::invalid_argument, and nothing changes.
    virtual void Initialize(std::vector<std::shared_ptr<IState>> states);
    // Ticks the active state; does nothing before the first Enter.
    void Update() override;

    IState* ActiveState() const { return _activeState.get(); }

protected:
    // Exits the active state, then enters the state of that class; entering the active state again
    // runs its Exit and then its Enter. Both run inside this call.
    void EnterState(std::type_index stateClass) override;
    IState& StateOf(std::type_index stateClass) override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<IState>> _states;
    // Shared with _states, so a state that was active when Initialize replaced the set lives on
    // until the next switch.
    std::shared_ptr<IState> _activeState;
};

// Base of concrete states: Enter, Exit and Update do nothing unless overridden.
class StateBase : public IState {
public:
    explicit StateBase(StateMachine& stateMachine) : _stateMachine(stateMachine) {}

    void Enter() override {}
    void Exit() override {}
    void Update() override {}

    // Hands over to the state of class TState (from Update, this state has been exited by the time
    // the call returns).
    template <class TState>
    void EnterState() {
        _stateMachine.Enter<TState>();
    }
    // A sibling state, to read or prepare it.
    template <class TState>
    TState& GetState() {
        return _stateMachine.GetState<TState>();
    }

protected:
    StateMachine& _stateMachine;
};

}  // namespace seaside
