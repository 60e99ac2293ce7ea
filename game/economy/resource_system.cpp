/*
 * Keeps the listed resources and the saved balances in step, matched by resource id. Download sets
 * each resource and starts listening to it; later changes are passed on through _updated, and
 * Upload copies the balances into the game data. Empty list entries are skipped in both directions
 * and reported by CheckContent.
 */
#include "game/economy/resource_system.h"

#include "game/framework/velto_logger.h"
#include "game/persistence/game_database.h"

namespace seaside {

SEASIDE_REGISTER(ResourceSystem) {
    t.Implements<IDatabaseSubsystem>().Implements<IContentCheck>().Field("resources",
                                                                         &ResourceSystem::resources);
}

void ResourceSystem::Download() {
    GameData* data = GameDatabase::GameData();
    if (!data)
        VeltoLogger::Error(
            "ResourceSystem has no game data to read: every resource starts at its starting amount.");
    for (const Ref<Resource>& ref : resources) {
        Resource* resource = ref.Get();
        if (!resource) continue;
        int amount = resource->StartingAmount();
        if (data) {
            const auto& saved = data->ResourceData().Resources();
            // Presence of the entry decides, not its value: with a starting amount of 50 and a
            // saved 0, the balance is 0.
            if (const auto found = saved.find(resource->Id()); found != saved.end()) amount = found->second;
        }
        resource->InitializeValue(amount);
        // Must follow InitializeValue: restoring drops earlier subscribers, so a relay added
        // before it would be lost.
        resource->AmountChanged.Subscribe(this, &ResourceSystem::RelayChange);
    }
}

void ResourceSystem::Upload() {
    GameData* data = GameDatabase::GameData();
    if (!data) {
        VeltoLogger::Error("ResourceSystem has no game data to write the balances into!");
        return;
    }
    auto& saved = data->ResourceData().Resources();
    // Assigning by id adds an entry for a resource the save doesn't know yet.
    for (const Ref<Resource>& ref : resources)
        if (const Resource* resource = ref.Get()) saved[resource->Id()] = resource->Amount();
}

void ResourceSystem::RelayChange(int /*amount*/) {
    // The amount isn't forwarded, because Upload reads the current balances itself.
    _updated.Raise();
}

void ResourceSystem::CheckContent(ContentCheckReport& report) const {
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const Resource* resource = resources[i].Get();
        if (!resource) {
            report.Error("resources/" + std::to_string(i) + " is none");
            continue;
        }
        // Looking only at earlier entries reports each pair once: the same id at 0, 1 and 2 gives
        // three errors, for 0 and 1, 0 and 2, and 1 and 2.
        for (std::size_t j = 0; j < i; ++j) {
            const Resource* earlier = resources[j].Get();
            if (earlier && earlier->Id() == resource->Id())
                report.Error("duplicate resource id \"" + resource->Id() + "\": resources/" +
                             std::to_string(j) + " (" + earlier->ContentPath() + ") and resources/" +
                             std::to_string(i) + " (" + resource->ContentPath() + ")");
        }
    }
}

}  // namespace seaside
