/*
 * Holds the authored unlockables, answers id look-ups and reports authoring problems. Each
 * database enters a list kept by the current World when constructed and leaves it when destroyed.
 */
#include "game/economy/unlockable_database.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/economy/unlockable_data_check.h"

namespace seaside {
namespace {
struct LiveList {
    std::vector<const UnlockableDatabase*> databases;
};
std::vector<const UnlockableDatabase*>& LiveDatabases() { return World::Current().Value<LiveList>().databases; }
}  // namespace

UnlockableDatabase::UnlockableDatabase() {
    LiveDatabases().push_back(this);
}

UnlockableDatabase::~UnlockableDatabase() {
    // The list is looked up anew, so the world current at construction must be current here too
    // for the entry to be found.
    std::erase(LiveDatabases(), this);
}

std::span<const UnlockableDatabase* const> UnlockableDatabase::Instances() {
    // A view of the list itself: creating a database may invalidate it.
    return LiveDatabases();
}

bool UnlockableDatabase::Contains(std::string_view id) const {
    return std::any_of(_unlockables.begin(), _unlockables.end(),
                       [id](const UnlockableDataObject& entry) { return entry.Id == id; });
}

void UnlockableDatabase::CheckContent(ContentCheckReport& report) const {
    for (const std::string& problem : FindUnlockableDataProblems(_unlockables)) report.Error(problem);
}

SEASIDE_REGISTER(UnlockableDatabase) {
    t.Implements<IContentCheck>().Field("_unlockables", &UnlockableDatabase::_unlockables);
}

}  // namespace seaside
