#pragma once
// The authoring check of a quest chain: the chain is replayed against the level's unlock graph, the
// experience its rewards pay and the levels that experience reaches, to prove that every unlock
// quest's object can be built when its quest runs: something unlocks it by then (an unlock spot the
// level shows by then, a level reached, its dependencies). The first quest that cannot be finished
// is reported with its place in the list ("/_quests/4"); the chain stops there, so nothing after it
// is looked at.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/economy/unlockable_data_object.h"
#include "game/guidance/quests/quest_base.h"

namespace seaside {

class GameObject;
class Resource;
class XPLevelData;

// An unlock spot of the level: the unlockable it unlocks when paid, and the unlockables that must be
// unlocked for it to be shown (those followed by the objects it sits in).
struct QuestChainSpot {
    std::string unlocks;
    std::vector<std::string> shownWhenUnlocked;
};

struct QuestChainWorld {
    std::vector<UnlockableDataObject> unlockables;  // every loaded unlockable database, in order
    const XPLevelData* levels = nullptr;            // the level table the level's XPManager uses
    std::vector<QuestChainSpot> spots;
    bool spotsKnown = false;  // false outside a scene: unlock quests are then not checked

    // The world a scene file describes (its unlock spots and XPManager), with the loaded unlockable
    // databases; roots may be none (a prefab or an asset checked on its own).
    static QuestChainWorld FromScene(const std::vector<GameObject*>* roots);
};

std::vector<std::string> FindQuestChainProblems(std::span<const std::unique_ptr<QuestBase>> quests,
                                                const QuestChainWorld& world);

}  // namespace seaside
