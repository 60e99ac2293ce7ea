// State machine: states keyed by their concrete class, switches that exit before they enter.
#include "game/framework/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace seaside {
namespace {

// Every state writes its calls into one journal.
class JournalState : public StateBase {
public:
    // The journal is held by reference, so it must outlive each state built on it. The name is the
    // prefix of every entry, as in "A.Enter".
    JournalState(StateMachine& machine, std::vector<std::string>& journal, std::string name)
        : StateBase(machine), _journal(journal), _name(std::move(name)) {}

    void Enter() override { _journal.push_back(_name + ".Enter"); }
    void Exit() override { _journal.push_back(_name + ".Exit"); }
    void Update() override { _journal.push_back(_name + ".Update"); }

protected:
    std::vector<std::string>& _journal;
    std::string _name;
};

// StateA passes StateB as a template argument before that class is defined, so the name has to be
// declared first.
class StateB;

class StateA : public JournalState {
public:
    StateA(StateMachine& machine, std::vector<std::string>& journal) : JournalState(machine, journal, "A") {}
    // Off by default, so StateA only writes its journal entries until a test asks for the switch.
    bool handOverOnUpdate = false;

    void Update() override {
        JournalState::Update();
        if (!handOverOnUpdate) return;
        // The switch runs inside this call: "A.Exit" and "B.Enter" are written before the next
        // line adds its own entry. The code after it therefore runs in a state that has already
        // been exited.
        EnterState<StateB>();
        _journal.push_back("A.Update returns");
    }
};

class StateB : public JournalState {
public:
    StateB(StateMachine& machine, std::vector<std::string>& journal) : JournalState(machine, journal, "B") {}
    int preparedValue = 0;
};

// Derives from a registered class: must not be found under the base class.
class StateADerived : public StateA {
public:
    using StateA::StateA;
};

// SetUp registers one StateA and one StateB, and the tests compare the journal with the exact
// order of calls. The shared pointers made in SetUp end with it, so the raw stateA pointer relies
// on the machine keeping its states alive.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto a = std::make_shared<StateA>(machine, journal);
        auto b = std::make_shared<StateB>(machine, journal);
        stateA = a.get();
        machine.Initialize({a, b});
    }

    // Declared before the machine so that it is destroyed after it, because the states write to it
    // by reference.
    std::vector<std::string> journal;
    StateMachine machine;
    StateA* stateA = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(StateMachineTest, UpdateBeforeTheFirstEnterDoesNothing) {
    machine.Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.ActiveState(), nullptr);
}

TEST_F(StateMachineTest, SwitchingExitsTheOldStateBeforeEnteringTheNewOne) {
    machine.Enter<StateA>();
    machine.Enter<StateB>();
    machine.Update();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "B.Update"}));
}

TEST_F(StateMachineTest, EnteringTheActiveStateRunsItsExitThenItsEnter) {
    machine.Enter<StateA>();
    machine.Enter<StateA>();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "A.Enter"}));
}

TEST_F(StateMachineTest, AStateThatSwitchesInItsUpdateHasBeenExitedWhenItsUpdateReturns) {
    machine.Enter<StateA>();
    stateA->handOverOnUpdate = true;
    machine.Update();
    // The first Update hands over from A to B and B is not updated in that same call; this second
    // one produces the only "B.Update".
    machine.Update();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Update", "A.Exit", "B.Enter", "A.Update returns", "B.Update"}));
}

TEST_F(StateMachineTest, GetStateReturnsTheRegisteredInstanceForStatesAndTheirSiblings) {
    StateB& b = machine.GetState<StateB>();
    b.preparedValue = 5;
    // The value 5 was set through the machine and is read through a sibling state, which shows
    // that both lookups reach one instance.
    EXPECT_EQ(stateA->GetState<StateB>().preparedValue, 5);
    EXPECT_EQ(&machine.GetState<StateA>(), stateA);
}

TEST_F(StateMachineTest, InitializeKeepsTheActiveStateAndReplacesTheRegistrations) {
    machine.Enter<StateA>();
    auto b = std::make_shared<StateB>(machine, journal);
    // The new list holds only b, so StateA can no longer be looked up, yet it stays active and
    // still gets its Exit when StateB is entered. Initialize itself adds nothing to the journal.
    machine.Initialize({b});
    EXPECT_EQ(machine.ActiveState(), stateA);
    EXPECT_THROW(machine.GetState<StateA>(), std::out_of_range);
    EXPECT_EQ(&machine.GetState<StateB>(), b.get());
    machine.Enter<StateB>();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter"}));
}

TEST(StateMachineMisuse, UnregisteredClassesAndDuplicatesAreProgrammingErrors) {
    std::vector<std::string> journal;
    StateMachine machine;
    machine.Initialize({std::make_shared<StateADerived>(machine, journal)});
    EXPECT_THROW(machine.Enter<StateA>(), std::out_of_range) << "no base-class match";
    EXPECT_THROW(machine.GetState<StateB>(), std::out_of_range);
    EXPECT_NO_THROW(machine.Enter<StateADerived>());

    // Two instances of one class would share a key, so the whole list is refused and the earlier
    // registration of StateADerived still answers below.
    EXPECT_THROW(machine.Initialize({std::make_shared<StateB>(machine, journal),
                                     std::make_shared<StateB>(machine, journal)}),
                 std::invalid_argument);
    EXPECT_NO_THROW(machine.GetState<StateADerived>()) << "a refused Initialize changes nothing";
}

}  // namespace
}  // namespace seaside
