#pragma once
// SettingsData: the saved boolean settings, setting key → value. Saved as {"booleans": {...}}.
// Booleans() is generated (record_accessors/).
#include "engine/io/json.h"
#include "game/persistence/records/ordered_map.h"
#include "record_accessors/settings_data_accessors.h"

namespace seaside {

class SettingsData : public SettingsDataAccessors<SettingsData> {
    friend class SettingsDataAccessors<SettingsData>;

    OrderedMap<bool> booleans;

public:
    SEASIDE_JSON_RECORD(SettingsData, booleans)
    friend bool operator==(const SettingsData& a, const SettingsData& b) { return a.booleans == b.booleans; }
};

}  // namespace seaside
