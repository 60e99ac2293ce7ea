/*
 * Keeps a map of states keyed by class and moves one active state through Enter, Update and Exit.
 */
#include "game/framework/state_machine.h"

#include <stdexcept>
#include <string>

namespace seaside {

void StateMachine::Initialize(std::vector<std::shared_ptr<IState>> states) {
    std::unordered_map<std::type_index, std::shared_ptr<IState>> registered;
    for (std::shared_ptr<IState>& state : states) {
        if (!state) throw std::invalid_argument("StateMachine::Initialize: a state is null");
        // Dereferencing makes typeid yield the concrete class, not IState.
        const std::type_index stateClass = typeid(*state);
        if (!registered.emplace(stateClass, std::move(state)).second)
            throw std::invalid_argument(std::string("StateMachine::Initialize: two states of class ") +
                                        stateClass.name());
    }
    // Replaced only after every state has passed, so a throw above leaves the old set intact.
    _states = std::move(registered);
}

void StateMachine::Update() {
    if (_activeState) _activeState->Update();
}

void StateMachine::EnterState(std::type_index stateClass) {
    const auto found = _states.find(stateClass);
    if (found == _states.end())
        throw std::out_of_range(std::string("StateMachine: no state of class ") + stateClass.name());
    // The lookup comes first: an unknown class throws while the active state is still entered.
    if (_activeState) _activeState->Exit();
    // Assigned before Enter, so ActiveState() already returns the new state there.
    _activeState = found->second;
    _activeState->Enter();
}

IState& StateMachine::StateOf(std::type_index stateClass) {
    const auto found = _states.find(stateClass);
    if (found == _states.end())
        throw std::out_of_range(std::string("StateMachine: no state of class ") + stateClass.name());
    return *found->second;
}

}  // namespace seaside
