/*
 * Builds a whole tutorial scene from a list of step descriptions and lets a test drive it by
 * target name. Build creates the player, both pointers, the steps and the manager, then runs one
 * frame and returns the manager without beginning any step. Target creates a named target on first
 * use and returns the same one afterwards, which is how steps come to share it. Enter and Press
 * act on those targets, and Shown reports which one is active. The raw pointers kept by the
 * fixture refer to objects of the latest scene.
 */
#pragma once
// A save-backed world with a tutorial manager, its arrow and control pointers, a player to follow and
// steps over trigger and button targets that the test lists by name.
#include <map>
#include <string>
#include <vector>

#include "../../persistence/save_test_world.h"
#include "game/guidance/tutorial/tutorial_manager.h"
#include "game/guidance/tutorial/tutorial_pointers.h"

namespace seaside::test {

class TutorialWorldTest : public SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        // Persistence has to exist before Build creates the manager, which picks up its saved
        // index. A test that relaunches must create it again itself.
        CreatePersistence();
    }

    struct StepSpec {
        std::vector<std::string> targets;  // names; "button:X" is a button target, else a trigger
        // Whether completing this step begins the following one in the same call; if false, a test
        // has to begin it itself.
        bool beginNext = true;
    };

    // Builds the tutorial scene; targets with the same name are one target shared by the steps.
    TutorialManager& Build(const std::vector<StepSpec>& steps) {
        // A test may build twice, for example around a relaunch. Without clearing, Target would
        // find the old names and return pointers into the earlier scene, and positions would not
        // start from 10 again.
        triggers.clear();
        buttons.clear();
        targets.clear();
        stepList.clear();
        SceneManager::CreateScene("tutorial", [&](Scene&) {
            player = &GameObject::Create("Player")->GetTransform();
            GameObject* arrowObject = GameObject::Create("Arrow");
            arrow = arrowObject->AddComponent<TutorialPointerWorldspace>();
            Transform& arrowModel = GameObject::Create("Model", &arrowObject->GetTransform())->GetTransform();
            Registry::SetField(*arrow, "_animatedPointerTransform", Ref<Transform>(&arrowModel));
            arrow->SetFollowTransform(player);
            GameObject* uiObject = GameObject::Create("UIPointer");
            uiPointer = uiObject->AddComponent<TutorialPointerUIElement>();
            Transform& uiModel = GameObject::Create("Model", &uiObject->GetTransform())->GetTransform();
            Registry::SetField(*uiPointer, "_animatedPointerTransform", Ref<Transform>(&uiModel));

            std::vector<Ref<TutorialStep>> refs;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                auto* step = GameObject::Create("Step" + std::to_string(i))->AddComponent<TutorialStep>();
                std::vector<Ref<TutorialTargetBase>> stepTargets;
                for (const std::string& name : steps[i].targets) stepTargets.emplace_back(Target(name));
                step->SetTargets(std::move(stepTargets));
                step->SetBeginNextOnComplete(steps[i].beginNext);
                stepList.push_back(step);
                refs.emplace_back(step);
            }
            auto* manager = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
            // Each pointer field accepts one kind of target: the arrow serves the trigger targets
            // and the control pointer serves the buttons.
            Registry::SetField(*manager, "_worldspacePointer",
                               Ref<TutorialPointerBase<TutorialTargetWorldspace>>(arrow));
            Registry::SetField(*manager, "_uiPointer", Ref<TutorialPointerBase<TutorialTargetUIElement>>(uiPointer));
            Registry::SetField(*manager, "_steps", refs);
            return true;
        });
        Step();
        return *TutorialManager::Instance();
    }

    TutorialTargetBase* Target(const std::string& name) {
        if (auto found = targets.find(name); found != targets.end()) return found->second;
        GameObject* object = GameObject::Create(name);
        // The count is taken before the new target is stored, so targets stand along x at 10, 20,
        // 30 and so on in order of first mention. The pointer tests rely on these distances.
        object->GetTransform().SetPosition({10.0f * static_cast<float>(targets.size() + 1), 0, 0});
        TutorialTargetBase* target = nullptr;
        // Searching backwards from position 0 matches only at the start, so this is a prefix test.
        // The prefix stays part of the name, so tests look up "button:B", not "B".
        if (name.rfind("button:", 0) == 0) {
            auto* button = object->AddComponent<Button>();
            auto* click = object->AddComponent<TutorialTargetButtonClick>();
            click->SetButton(button);
            buttons[name] = button;
            target = click;
        } else {
            auto* trigger = object->AddComponent<SimpleTrigger>();
            auto* enter = object->AddComponent<TutorialTargetEnterTrigger>();
            enter->SetTrigger(trigger);
            triggers[name] = trigger;
            target = enter;
        }
        targets[name] = target;
        return target;
    }

    // Something walks into the named trigger.
    void Enter(const std::string& name) { triggers.at(name)->OnEnter.Raise(player ? &player->GetGameObject() : nullptr); }
    // Throws for a name that was not built as a button, so a mistyped name fails the test instead
    // of pressing nothing.
    void Press(const std::string& name) { buttons.at(name)->Click(); }
    // Goes through the names in sorted order and returns the first active target, or an empty
    // string if none is active. Were two active at once, only the first would be reported.
    std::string Shown() const {
        for (const auto& [name, target] : targets)
            if (target->IsActive()) return name;
        return "";
    }

    Transform* player = nullptr;
    TutorialPointerWorldspace* arrow = nullptr;
    TutorialPointerUIElement* uiPointer = nullptr;
    // A name is stored in targets and in exactly one of triggers or buttons, depending on its
    // prefix.
    std::map<std::string, SimpleTrigger*> triggers;
    std::map<std::string, Button*> buttons;
    std::map<std::string, TutorialTargetBase*> targets;
    std::vector<TutorialStep*> stepList;
};

}  // namespace seaside::test
