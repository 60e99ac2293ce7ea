#include "game/persistence/game_database.h"

#include "game/persistence/save_manager.h"

namespace seaside {

void GameDatabase::Download() {
    // An absent or null member (first launch, a discarded old layout) gives a fresh, empty record.
    auto saved = SaveManager::Download<std::optional<seaside::GameData>>(DatabaseSaveKey());
    // Replaced in place: a pointer to the live record stays valid across downloads.
    std::unique_ptr<seaside::GameData>& data = _gameData;
    if (!data) data = std::make_unique<seaside::GameData>();
    *data = saved ? std::move(*saved) : seaside::GameData();
}

void GameDatabase::Upload() {
    if (const auto& data = _gameData.Get()) SaveManager::Upload(DatabaseSaveKey(), *data);
}

SEASIDE_REGISTER(GameDatabase) {}

}  // namespace seaside
