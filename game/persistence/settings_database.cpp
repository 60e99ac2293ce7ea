/*
 * Reads and writes go straight to the saved boolean map, while the live instance holds the
 * defaults, the listener lists and the update event. Download links the two: it rebuilds the lists
 * from the defaults and fills gaps in the save. Listeners must therefore be added after it runs,
 * since each run discards the earlier ones.
 */
#include "game/persistence/settings_database.h"

#include "game/framework/velto_logger.h"
#include "game/persistence/game_database.h"

namespace seaside {

namespace {

auto* SavedBooleans() {
    seaside::GameData* data = GameDatabase::GameData();
    return data ? &data->SettingsData().Booleans() : nullptr;
}

}  // namespace

// Absent game data is reported the same way as an unknown key, so a true result also means that
// SavedBooleans() is not null and may be dereferenced.
bool SettingsDatabase::HasSavedKey(const std::string& key) {
    const auto* booleans = SavedBooleans();
    if (booleans && booleans->contains(key)) return true;
    VeltoLogger::Error("Boolean setting for key [" + key + "] was not found in database");
    return false;
}

Event<bool>* SettingsDatabase::ListenersOf(const std::string& key) {
    const auto it = _booleanChangeListeners.find(key);
    if (it != _booleanChangeListeners.end()) return &it->second;
    // A key kept in the save from an older build: it has no default, hence no listener list.
    VeltoLogger::Warning("Boolean setting for key [" + key + "] has no default value and takes no listeners");
    return nullptr;
}

bool SettingsDatabase::GetBool(const std::string& key) {
    if (!HasSavedKey(key)) return false;
    return (*SavedBooleans())[key];
}

void SettingsDatabase::SetBool(const std::string& key, bool value) {
    if (!HasSavedKey(key)) return;
    (*SavedBooleans())[key] = value;
    SettingsDatabase* settings = Instance();
    // Without a live instance the value is already stored, but nobody is notified.
    if (!settings) return;
    // Searched directly, not through ListenersOf, so writing a key that has no default logs no
    // warning.
    if (auto it = settings->_booleanChangeListeners.find(key); it != settings->_booleanChangeListeners.end())
        it->second.Raise(value);
    settings->_updated.Raise();
}

void SettingsDatabase::AddBooleanChangeListener(const std::string& key, BoolListener listener) {
    if (!HasSavedKey(key)) return;
    if (SettingsDatabase* settings = Instance())
        if (Event<bool>* listeners = settings->ListenersOf(key)) listeners->Subscribe(std::move(listener));
}

void SettingsDatabase::RemoveBooleanChangeListener(const std::string& key, const SubscriptionKey& listener) {
    if (!HasSavedKey(key)) return;
    if (SettingsDatabase* settings = Instance())
        if (Event<bool>* listeners = settings->ListenersOf(key)) listeners->Unsubscribe(listener);
}

void SettingsDatabase::Download() {
    _booleanChangeListeners.clear();
    auto* booleans = SavedBooleans();
    if (!booleans) return;
    if (!_keyToBooleanMapping) {
        VeltoLogger::Error("SettingsDatabase has no default values asset", this);
        return;
    }
    for (const StringToBoolMapping& mapping : _keyToBooleanMapping->Booleans()) {
        // A saved value wins over the default. If A is unsaved and listed as true, then as false,
        // the first entry stores true and the second changes nothing.
        if (!booleans->contains(mapping.Key)) (*booleans)[mapping.Key] = mapping.Value;
        if (!_booleanChangeListeners.try_emplace(mapping.Key).second)
            VeltoLogger::Error(
                "Boolean setting key [" + mapping.Key + "] is listed twice in the default values", this);
    }
}

SEASIDE_REGISTER(SettingsDatabase) {
    t.Implements<IDatabaseSubsystem>().Field("_keyToBooleanMapping", &SettingsDatabase::_keyToBooleanMapping);
}

}  // namespace seaside
