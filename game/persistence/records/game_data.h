#pragma once
// GameData: the game's economy state, stat upgrade levels and settings in one record, saved under
// "gameData" as {"resourceData": ..., "statUpgradeData": ..., "settingsData": ...}. A new record
// holds three empty parts. ResourceData(), StatUpgradeData() and SettingsData() are generated
// (record_accessors/).
#include "engine/io/json.h"
#include "game/persistence/records/resource_data.h"
#include "game/persistence/records/settings_data.h"
#include "game/persistence/records/stat_upgrade_data.h"
#include "record_accessors/game_data_accessors.h"

namespace seaside {

class GameData : public GameDataAccessors<GameData> {
    friend class GameDataAccessors<GameData>;

    // Qualified: inside the class the plain names are the inherited accessors.
    seaside::ResourceData resourceData;
    seaside::StatUpgradeData statUpgradeData;
    seaside::SettingsData settingsData;

public:
    SEASIDE_JSON_RECORD(GameData, resourceData, statUpgradeData, settingsData)

    // Equal saved members (the save store skips putting back an unchanged record).
    friend bool operator==(const GameData& a, const GameData& b) {
        return a.resourceData == b.resourceData && a.statUpgradeData == b.statUpgradeData &&
               a.settingsData == b.settingsData;
    }
};

}  // namespace seaside
