/*
 * Validates the level table and turns each fault into one message. CheckContent forwards the list
 * that FindProblems builds, so a content check and a direct call give the same text. FindProblems
 * runs the threshold pass and then the unlock id pass over the same table; both append to one list
 * and carry on after a problem, so a single run shows them all.
 */
#include "game/economy/xp_level_data.h"

#include <algorithm>
#include <unordered_map>

#include "game/economy/unlockable_database.h"

namespace seaside {
namespace {

// The index counts from 0 while the messages count levels from 1: level 3 is at /_levels/2.
std::string LevelPath(std::size_t index) {
    return "/_levels/" + std::to_string(index);
}

// With no databases any_of yields false for every id, so the caller has to rule that case out
// first.
bool IsKnownUnlockable(const std::string& id) {
    const auto databases = UnlockableDatabase::Instances();
    return std::any_of(databases.begin(), databases.end(),
                       [&id](const UnlockableDatabase* database) { return database->Contains(id); });
}

void CheckThresholds(const std::vector<LevelData>& levels, std::vector<std::string>& problems) {
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Equal neighbours pass; only a fall is reported, and only against the level just before.
        // Thresholds 0, 100, 80, 90 give one message, for level 3, because 90 is not below 80.
        if (levels[i].XpThreshold >= levels[i - 1].XpThreshold) continue;
        problems.push_back("level " + std::to_string(i + 1) + " has XpThreshold " +
                           std::to_string(levels[i].XpThreshold) + ", below level " + std::to_string(i) +
                           "'s " + std::to_string(levels[i - 1].XpThreshold) + ", at " + LevelPath(i) +
                           "/XpThreshold");
    }
}

void CheckUnlockIds(const std::vector<LevelData>& levels, std::vector<std::string>& problems) {
    // Unknown ids can only be told once an unlockable database has been loaded.
    const bool databaseKnown = !UnlockableDatabase::Instances().empty();
    std::unordered_map<std::string, std::string> firstUse;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& ids = levels[i].UnlockableIds;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const std::string where = LevelPath(i) + "/UnlockableIds/" + std::to_string(k);
            if (databaseKnown && !IsKnownUnlockable(ids[k]))
                problems.push_back("level " + std::to_string(i + 1) + " unlocks unknown id \"" + ids[k] +
                                   "\" at " + where);
            // try_emplace keeps the stored path when the id is already there, so a third use still
            // points to the first one. A repeat within one level's own list counts as well.
            const auto [first, added] = firstUse.try_emplace(ids[k], where);
            if (!added)
                problems.push_back("duplicate unlock id \"" + ids[k] + "\" at " + where + " (first at " +
                                   first->second + ")");
        }
    }
}

}  // namespace

std::vector<std::string> XPLevelData::FindProblems() const {
    std::vector<std::string> problems;
    if (!_xpResource) problems.push_back("no experience resource at /_xpResource");
    if (_levels.empty()) problems.push_back("the level table is empty at /_levels");
    CheckThresholds(_levels, problems);
    CheckUnlockIds(_levels, problems);
    return problems;
}

void XPLevelData::CheckContent(ContentCheckReport& report) const {
    for (const std::string& problem : FindProblems()) report.Error(problem);
}

SEASIDE_REGISTER(XPLevelData) {
    t.Implements<IContentCheck>()
        .Field("_xpResource", &XPLevelData::_xpResource)
        .Field("_levels", &XPLevelData::_levels);
}

}  // namespace seaside
