/*
 * Builds a chain of quests in memory and runs it in a test scene. A test first adds quests, whose
 * fields are set by name through Registry, and then starts the chain, which moves the quests into
 * a new QuestSystem. From then on the references returned while building still point at the
 * running quests. The two resources belong to the fixture and the quests only refer to them, so
 * their amounts outlast a reset of the world.
 */
#pragma once
// A save-backed world with an unlockable manager, two resources (money and experience) and a quest
// system whose chain the test builds in code.
#include <memory>
#include <string>
#include <vector>

#include "game/economy/unlockable_test_world.h"
#include "game/framework/resource.h"
#include "game/guidance/quests/quest_claim_resource_handler.h"
#include "game/guidance/quests/quest_collect_or_consume_resource.h"
#include "game/guidance/quests/quest_system.h"
#include "game/guidance/quests/quest_unlock_object.h"

namespace seaside::test {

class QuestWorldTest : public UnlockableWorldTest {
protected:
    using Quests = std::vector<std::unique_ptr<QuestBase>>;

    void SetUp() override {
        UnlockableWorldTest::SetUp();
        CreateManager({Unlockable("stall"), Unlockable("pier")});
        _money->SetName("money");
    }

    // A fresh world for the next case of a table.
    void Restart() {
        // The resources are fixture members that Application::Reset does not recreate, so their
        // amounts are set back to 0 by hand after SetUp.
        Application::Reset();
        SetUp();
        _money->InitializeValue(0);
        _xp->InitializeValue(0);
    }

    template <class Q>
    Q& Add(const std::string& id) {
        auto quest = std::make_unique<Q>();
        Registry::SetField(*quest, "_questId", id);
        // The reference is taken before the move. It stays valid when _chain grows or is handed
        // over, because only the owning pointer moves, not the quest.
        Q& added = *quest;
        _chain.push_back(std::move(quest));
        return added;
    }
    Quest_CollectOrConsumeResource& Collect(const std::string& id, int target,
                                             ResourceQuestType type = ResourceQuestType::Collect) {
        auto& quest = Add<Quest_CollectOrConsumeResource>(id);
        Registry::SetField(quest, "_maxCount", target);
        Registry::SetField(quest, "_resource", Ref<Resource>(_money.get()));
        Registry::SetField(quest, "_questType", type);
        return quest;
    }
    Quest_UnlockObject& Build(const std::string& id, const std::string& unlockableId) {
        auto& quest = Add<Quest_UnlockObject>(id);
        Registry::SetField(quest, "_unlockableId", unlockableId);
        return quest;
    }
    // A quest holds one claim handler, so a second call for the same quest replaces the first
    // reward.
    static void Reward(QuestBase& quest, Resource& resource, int amount) {
        auto handler = std::make_unique<QuestClaimResourceHandler>();
        Registry::SetField(*handler, "_resource", Ref<Resource>(&resource));
        Registry::SetField(*handler, "_amount", amount);
        *Registry::FieldAddress<std::unique_ptr<IQuestClaimHandler>>(quest, "_claimHandler") = std::move(handler);
    }
    static void AutoComplete(QuestBase& quest) { Registry::SetField(quest, "_autoComplete", true); }

    // Creates the quest system over the chain built so far; the first quest begins after its delay.
    QuestSystem& StartChain(float activationDelay = 1, float delayAfterClaim = 1) {
        SceneManager::CreateScene("quests", [&](Scene&) {
            auto* system = GameObject::Create("QuestSystem")->AddComponent<QuestSystem>();
            Registry::SetField(*system, "_questsActivationDelay", activationDelay);
            Registry::SetField(*system, "_delayAfterQuestCompleted", delayAfterClaim);
            *Registry::FieldAddress<Quests>(*system, "_quests") = std::move(_chain);
            return true;
        });
        // A moved-from vector has no promised content; clearing it lets the next chain start
        // empty.
        _chain.clear();
        return *QuestSystem::Instance();
    }
    // Steps until the current quest runs (the first frame plus the activation delay).
    QuestSystem& StartChainAndBegin() {
        // With both delays at 0 the second step is enough to begin the first quest.
        QuestSystem& system = StartChain(0, 0);
        Step(2);
        return system;
    }

    void Earn(int amount) { _money->SetAmount(_money->Amount() + amount); }
    // Gives a null Json when the save document has no such key, so a test can ask for a key before
    // it is written.
    static Json Saved(const std::string& key) {
        return InternalSaveHandler::Root().value(key, Json());
    }

    std::unique_ptr<Resource> _money = std::make_unique<Resource>();
    std::unique_ptr<Resource> _xp = std::make_unique<Resource>();
    Quests _chain;
};

}  // namespace seaside::test
