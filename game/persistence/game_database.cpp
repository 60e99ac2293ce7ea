#include "game/persistence/game_database.h"

#include "game/persistence/save_manager.h"

namespace seaside {

void GameDatabase::Download() {
    // An absent or null member (first launch, a discarded old layout) gives a fresh, empty record.
    auto saved = SaveManager::Download<std::optional<seaside::GameData>>(DatabaseSaveKey());
    // Replaced in place: a pointer to the live record stays valid across downloads.
    if (!_gameData) _gameData = std::make_unique<seaside::GameData>();
    *_gameData = saved ? std::move(*saved) : seaside::GameData();
}

void GameDatabase::Upload() {
    if (_gameData) SaveManager::Upload(DatabaseSaveKey(), *_gameData);
}

SEASIDE_REGISTER(GameDatabase) {}

}  // namespace seaside
