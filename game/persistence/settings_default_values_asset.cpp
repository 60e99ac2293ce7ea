/*
 * Checks the authored defaults for repeated keys and registers the list and its entries, field by
 * field, under their names.
 */
#include "game/persistence/settings_default_values_asset.h"

#include <set>

namespace seaside {

void SettingsDefaultValuesAsset::CheckContent(ContentCheckReport& report) const {
    std::set<std::string> seen;
    // Each occurrence after the first is reported: keys A, B, A, A give two errors.
    for (const StringToBoolMapping& mapping : _booleans)
        if (!seen.insert(mapping.Key).second)
            report.Error("Boolean setting key [" + mapping.Key + "] is listed twice");
}

SEASIDE_REGISTER(SettingsDefaultValuesAsset::StringToBoolMapping) {
    t.Field("Key", &StringToBoolMapping::Key).Field("Value", &StringToBoolMapping::Value);
}

SEASIDE_REGISTER(SettingsDefaultValuesAsset) {
    t.Implements<IContentCheck>().Field("Booleans", &SettingsDefaultValuesAsset::_booleans);
}

}  // namespace seaside
