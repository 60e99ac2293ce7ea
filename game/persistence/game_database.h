#pragma once
// GameDatabase: the game's one database. Its record, GameData (resources, stat upgrade levels,
// settings), is saved under "gameData"; GameData() is the live record that the subsystems read and
// change in place. It is none until the save manager's first download, and never none afterwards.
#include <memory>
#include <string>

#include "engine/core/world_local.h"
#include "game/persistence/base_database.h"
#include "game/persistence/records/game_data.h"

namespace seaside {

class GameDatabase : public BaseDatabase {
    SEASIDE_TYPE(GameDatabase, BaseDatabase)

public:
    static constexpr const char* SaveKey = "gameData";

    std::string DatabaseSaveKey() const override { return SaveKey; }

    // The live record; nullptr before the first download.
    static seaside::GameData* GameData() { return _gameData.Get().get(); }

protected:
    void Upload() override;
    void Download() override;

private:
    struct GameDataTag;
    static inline WorldLocal<std::unique_ptr<seaside::GameData>, GameDataTag> _gameData;
};

}  // namespace seaside
