// The tutorial's steps: their targets in order, the pointers, the saved step, and a step's listeners
// never outliving it.
#include <gtest/gtest.h>

#include "tutorial_test_world.h"

namespace seaside::test {
namespace {

using TutorialTest = TutorialWorldTest;

// Mixes trigger and button targets so that the pointer has to change kind halfway through the
// step. No frame is stepped after Build, so each change must happen inside the Enter or Press call
// that causes it.
TEST_F(TutorialTest, TargetsAreShownInOrderAndTheLastBeginsTheNextStepInTheSameCall) {
    TutorialManager& manager = Build({{{"A", "button:B", "C"}}, {{"D"}}});
    std::vector<std::string> begun, completed;
    // Both listeners record object names, which Build numbers from zero, so the lists show which
    // steps were announced and in what order.
    manager.OnTutorialStepBegin.AddListener(SubscriptionKey{}, [&](TutorialStep* s) { begun.push_back(s->GetGameObject().Name()); });
    manager.OnTutorialStepComplete.AddListener(SubscriptionKey{}, [&](TutorialStep* s) { completed.push_back(s->GetGameObject().Name()); });
    manager.BeginNextStep();
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(arrow->Target(), targets["A"]);

    Enter("A");
    EXPECT_EQ(Shown(), "button:B");
    EXPECT_EQ(arrow->Target(), nullptr) << "one pointer at a time";
    EXPECT_EQ(uiPointer->Target(), targets["button:B"]);
    Press("button:B");
    // C is the last target of Step0, so this one call must complete Step0, move the index from 0
    // to 1, begin Step1 and show D.
    Enter("C");

    EXPECT_EQ(completed, std::vector<std::string>{"Step0"});
    EXPECT_EQ(begun, (std::vector<std::string>{"Step0", "Step1"}));
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(Shown(), "D");
}

// The target index moves from 0 to 1 on the first valid Enter of A and stays there. The early B
// and the repeated A must both be ignored, otherwise the two-target step would finish and the
// manager's index would become 1.
TEST_F(TutorialTest, ATargetCompletesOnlyWhileItIsShown) {
    TutorialManager& manager = Build({{{"A", "B"}}});
    manager.BeginNextStep();
    Enter("B");  // not yet the current target
    EXPECT_EQ(Shown(), "A");
    Enter("A");
    Enter("A");  // completed before: never advances the step again
    EXPECT_EQ(stepList[0]->TargetIndex(), 1);
    EXPECT_EQ(manager.CurrentIndex(), 0);
}

// Shared is the last target of the first step and the first target of the second. The event that
// ends step 0 also begins step 1 while it is still being raised, so a listener added during that
// raise must not receive the same event. Only a second Enter moves step 1 from target 0 to 1.
TEST_F(TutorialTest, ATargetSharedByTwoStepsAdvancesOnlyTheRunningOne) {
    TutorialManager& manager = Build({{{"A", "Shared"}}, {{"Shared", "B"}}});
    manager.BeginNextStep();
    Enter("A");
    Enter("Shared");
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(stepList[1]->TargetIndex(), 0) << "the step's completion is not the next step's";
    Enter("Shared");
    EXPECT_EQ(stepList[1]->TargetIndex(), 1);
}

TEST_F(TutorialTest, ASkippedStepLeavesNothingOnItsTarget) {
    TutorialManager& manager = Build({{{"A", "B"}}, {{"C"}, false}});
    manager.BeginNextStep();
    // Completes the step directly, while its first target is still shown and B has never been
    // reached.
    stepList[0]->Complete();
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(targets["A"]->Completed.ListenerCount(), 0u);
    EXPECT_FALSE(targets["A"]->IsActive());

    targets["A"]->Complete();  // the scene completes the skipped target later
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(stepList[1]->TargetIndex(), 0);
}

// A second subscription would make one Enter count twice: completions would be 2 and the index
// would jump from 0 to 2, passing over B.
TEST_F(TutorialTest, BeginningWhileAStepRunsDoesNotSubscribeItTwice) {
    TutorialManager& manager = Build({{{"A"}}, {{"B"}, false}, {{"C"}}});
    int completions = 0;
    manager.OnTutorialStepComplete.AddListener(SubscriptionKey{}, [&](TutorialStep*) { ++completions; });
    manager.BeginNextStep();
    manager.BeginNextStep();
    // The test's own listener sits on the manager's event, so the one listener counted on the step
    // is the manager's.
    EXPECT_EQ(stepList[0]->OnComplete.ListenerCount(), 1u);
    EXPECT_EQ(targets["A"]->Completed.ListenerCount(), 1u);

    Enter("A");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.CurrentIndex(), 1) << "one step done, not two";
    EXPECT_EQ(Shown(), "B");
}

// Cancelling hides the target but keeps the step as the running one with its target index at 1.
// Progress is dropped only when the step begins again, which returns it to A.
TEST_F(TutorialTest, CancelStepStopsTheTargetAndTheStepBeginsAgainFromItsFirstTarget) {
    TutorialManager& manager = Build({{{"A", "B"}}});
    manager.BeginNextStep();
    Enter("A");
    manager.CancelStep();
    EXPECT_EQ(Shown(), "");
    Enter("B");
    EXPECT_EQ(stepList[0]->TargetIndex(), 1) << "a hidden target no longer completes";
    EXPECT_EQ(manager.RunningStep(), stepList[0]);

    manager.BeginNextStep();
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(stepList[0]->OnComplete.ListenerCount(), 1u);
    // B was the current target when the step was cancelled, so a subscription left over from that
    // first run would show up here.
    EXPECT_EQ(targets["B"]->Completed.ListenerCount(), 0u);
}

TEST_F(TutorialTest, AFinishedStepIsSavedAtOnceAndTheTutorialResumesThereAfterARestart) {
    {
        TutorialManager& manager = Build({{{"A"}}, {{"B", "C"}}, {{"D"}}});
        manager.BeginNextStep();
        // Saving first clears the dirty flag, so the flag checked after Enter can only come from
        // the finished step.
        SaveManager::ForceSave();
        ASSERT_FALSE(SaveManager::IsDirty());
        Enter("A");
        EXPECT_TRUE(SaveManager::IsDirty()) << "a finished step marks the save dirty";
        EXPECT_EQ(InternalSaveHandler::Root()[manager.SaveKey()], Json({{"currentIndex", 1}}));
        Enter("B");  // part of the next step: not saved as done
        SaveManager::ForceSave();
    }
    Relaunch();
    // SetUp made the persistence objects only for the first launch. They must exist again before
    // Build, so that the new manager can find its saved index.
    CreatePersistence();
    TutorialManager& manager = Build({{{"A"}}, {{"B", "C"}}, {{"D"}}});
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(Shown(), "") << "nothing is shown before the scene begins the tutorial";
    manager.BeginNextStep();
    EXPECT_EQ(Shown(), "B") << "the saved step from its first target";
}

// With a single step, the index after completion is 1, equal to the number of steps. Beginning
// again at that point must neither move the index nor wrap around to step 0.
TEST_F(TutorialTest, AFinishedTutorialBeginsNothing) {
    TutorialManager& manager = Build({{{"A"}}});
    manager.BeginNextStep();
    Enter("A");
    manager.BeginNextStep();
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(manager.RunningStep(), nullptr);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace seaside::test
