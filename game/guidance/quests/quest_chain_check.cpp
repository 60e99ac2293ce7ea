/*
 * Tests whether a chain of quests can be finished in order, without playing it. FromScene gathers
 * the unlockables and, when given a scene, its unlock spots and level data. ChainReplay then
 * carries a set of unlocked ids and an experience total from quest to quest: Obstacle judges a
 * quest by what is available so far, and Finish adds what that quest brings. The replay keeps a
 * reference to the world, which must therefore outlive it.
 */
#include "game/guidance/quests/quest_chain_check.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "game/economy/resource_collector_object_unlocker.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/unlockable_object.h"
#include "game/economy/xp_level_data.h"
#include "game/economy/xp_manager.h"
#include "game/guidance/quests/quest_claim_resource_handler.h"
#include "game/guidance/quests/quest_unlock_object.h"

namespace seaside {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Walks the tree depth first, using shownWhen as a stack of the ids that this object and its
// ancestors wait for. If a parent follows "dock" and its child follows "shop", a spot on the child
// is stored with both ids, and the resize at the end cuts the list back to "dock" for the next
// sibling.
void CollectSpots(GameObject& object, std::vector<std::string>& shownWhen, QuestChainWorld& world) {
    const std::size_t inherited = shownWhen.size();
    // A separate pass before the spots, so that a follower placed after a spot on the same object
    // still counts for it.
    for (const auto& component : object.Components())
        if (const auto* follower = dynamic_cast<const UnlockableObject*>(component.get()))
            shownWhen.push_back(follower->UnlockableId());
    for (const auto& component : object.Components()) {
        if (!dynamic_cast<const ResourceCollectorObjectUnlocker*>(component.get())) continue;
        std::string unlocks;
        // Read by its registered name, so a rename of that field has to be carried over here.
        Registry::GetField(*component, "_unlockableId", unlocks);
        world.spots.push_back({unlocks, shownWhen});
    }
    for (Transform* child : object.GetTransform().Children()) CollectSpots(child->GetGameObject(), shownWhen, world);
    shownWhen.resize(inherited);
}

// The first manager with level data wins, parents before children; one without the asset does not
// end the search.
void FindLevelData(GameObject& object, QuestChainWorld& world) {
    if (world.levels) return;
    if (const auto* manager = object.GetComponent<XPManager>()) world.levels = manager->LevelDataAsset();
    for (Transform* child : object.GetTransform().Children()) FindLevelData(child->GetGameObject(), world);
}

// Replays the unlocks and the experience of the chain, quest by quest.
class ChainReplay {
public:
    explicit ChainReplay(const QuestChainWorld& world) : _world(world) {
        for (const UnlockableDataObject& entry : world.unlockables) {
            _known.insert(entry.Id);
            if (entry.UnlockedByDefault) _unlocked.insert(entry.Id);
        }
        if (world.levels && world.levels->XpResource()) _xp = world.levels->XpResource()->StartingAmount();
        // Brings in the levels and dependencies already met at the start, before the first quest
        // is judged.
        Settle();
    }

    // Why the quest cannot be finished now, or empty when it can.
    std::string Obstacle(const QuestBase& quest) const {
        const auto* unlock = dynamic_cast<const Quest_UnlockObject*>(&quest);
        // Only unlock quests are examined, and only if a scene was read; all others pass as
        // finishable.
        if (!unlock || !_world.spotsKnown) return {};
        const std::string& id = unlock->UnlockableId();
        // Comes first because ids outside the databases never enter _unlocked, so the later
        // messages would mislead.
        if (!_known.contains(id)) return "it builds " + Quoted(id) + ", which no unlockable database lists";
        if (_unlocked.contains(id) || ShownSpotFor(id)) return {};
        // No spot for this id is fully shown at this point, so any spot that exists adds at least
        // one missing id. An empty list therefore means that there is no such spot at all.
        std::vector<std::string> waitingFor;
        for (const QuestChainSpot& spot : _world.spots)
            if (spot.unlocks == id)
                for (const std::string& shown : spot.shownWhenUnlocked)
                    if (!_unlocked.contains(shown)) waitingFor.push_back(Quoted(shown));
        if (waitingFor.empty())
            return "nothing unlocks " + Quoted(id) + " by then: no unlock spot of the level unlocks it, and no level " +
                   "reached or dependency met by then does";
        std::string list;
        for (const std::string& w : waitingFor) list += (list.empty() ? "" : ", ") + w;
        return "the unlock spot for " + Quoted(id) + " is not shown by then: it waits for " + list;
    }

    void Finish(const QuestBase& quest) {
        if (const auto* unlock = dynamic_cast<const Quest_UnlockObject*>(&quest)) Unlock(unlock->UnlockableId());
        Pay(quest.ClaimHandler());
        // Runs after both the unlock and the reward, so that thresholds and dependencies see the
        // two together.
        Settle();
    }

private:
    bool ShownSpotFor(const std::string& id) const {
        return std::any_of(_world.spots.begin(), _world.spots.end(), [&](const QuestChainSpot& spot) {
            // A spot that waits for nothing passes, since all_of is true for an empty list.
            return spot.unlocks == id && std::all_of(spot.shownWhenUnlocked.begin(), spot.shownWhenUnlocked.end(),
                                                     [&](const std::string& s) { return _unlocked.contains(s); });
        });
    }

    void Unlock(const std::string& id) {
        if (_known.contains(id)) _unlocked.insert(id);
    }

    // Goes into handler lists, nested ones too, and adds only rewards paid in the experience
    // resource. A null handler fails both casts and pays nothing.
    void Pay(const IQuestClaimHandler* handler) {
        if (const auto* list = dynamic_cast<const QuestClaimHandlerList*>(handler)) {
            for (const auto& each : list->Handlers()) Pay(each.get());
            return;
        }
        const auto* reward = dynamic_cast<const QuestClaimResourceHandler*>(handler);
        const Resource* xp = _world.levels ? _world.levels->XpResource() : nullptr;
        if (reward && xp && reward->RewardResource() == xp) _xp += reward->Amount();
    }

    // Levels reached by the experience so far, then dependencies met, until nothing changes.
    void Settle() {
        // One pass over the levels is enough, because unlocking something does not change the
        // experience.
        if (_world.levels)
            for (const LevelData& level : _world.levels->Levels())
                if (level.XpThreshold <= _xp)
                    for (const std::string& id : level.UnlockableIds) Unlock(id);
        // Repeated because an entry may depend on one listed after it. Say A needs B, B needs C,
        // and C is unlocked: the first pass adds B, the second adds A, and the third changes
        // nothing and ends the loop. It must end, as the set only grows and the entries are
        // finite.
        for (bool changed = true; changed;) {
            changed = false;
            for (const UnlockableDataObject& entry : _world.unlockables) {
                if (_unlocked.contains(entry.Id)) continue;
                const bool met = std::any_of(entry.Dependencies.begin(), entry.Dependencies.end(), [&](const auto& group) {
                    // One fully unlocked group is enough. An empty group is ruled out by hand,
                    // since all_of would accept it and unlock the entry for free.
                    return !group.UnlockableIds.empty() &&
                           std::all_of(group.UnlockableIds.begin(), group.UnlockableIds.end(),
                                       [&](const std::string& id) { return _unlocked.contains(id); });
                });
                if (met) changed = _unlocked.insert(entry.Id).second || changed;
            }
        }
    }

    const QuestChainWorld& _world;
    std::unordered_set<std::string> _known;
    std::unordered_set<std::string> _unlocked;
    long long _xp = 0;
};

}  // namespace

QuestChainWorld QuestChainWorld::FromScene(const std::vector<GameObject*>* roots) {
    QuestChainWorld world;
    for (const UnlockableDatabase* database : UnlockableDatabase::Instances())
        world.unlockables.insert(world.unlockables.end(), database->Unlockables().begin(), database->Unlockables().end());
    // Null roots leave spotsKnown false, which switches the unlock checks off; an empty list of
    // roots still leaves them on, with no spots to find.
    if (!roots) return world;
    world.spotsKnown = true;
    for (GameObject* root : *roots) {
        std::vector<std::string> shownWhen;
        CollectSpots(*root, shownWhen, world);
        FindLevelData(*root, world);
    }
    return world;
}

std::vector<std::string> FindQuestChainProblems(std::span<const std::unique_ptr<QuestBase>> quests,
                                                const QuestChainWorld& world) {
    // Returns at most one problem: the results for later quests would rest on one that cannot be
    // finished.
    ChainReplay replay(world);
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const std::string where = "/_quests/" + std::to_string(i);
        if (!quests[i]) return {"the quest at " + where + " is empty: the chain would skip it"};
        const std::string obstacle = replay.Obstacle(*quests[i]);
        if (!obstacle.empty())
            return {"quest " + Quoted(quests[i]->QuestId()) + " at " + where + " cannot be finished: " + obstacle};
        // Applied only after the quest has passed, so its own unlock and reward cannot help it to
        // be finished.
        replay.Finish(*quests[i]);
    }
    return {};
}

}  // namespace seaside
