#pragma once
// SettingsDatabase: the player's boolean switches (sound effects, music, vibration, ...), each
// under a string key. The values live in GameDatabase::GameData()->SettingsData().Booleans(), so
// they are saved with everything else; this subsystem fills in the authored defaults for keys the
// save does not have yet, answers reads and writes by key and tells per-key listeners of changes.
//
// Every operation first checks that the key is in the saved settings; an unknown key logs
// "Boolean setting for key [<key>] was not found in database" and does nothing (reads give false).
// The static operations are valid after the save manager's download.
#include <string>
#include <unordered_map>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/framework/singleton.h"
#include "game/persistence/i_database_subsystem.h"
#include "game/persistence/settings_default_values_asset.h"

namespace seaside {

class SettingsDatabase : public Singleton<SettingsDatabase>, public IDatabaseSubsystem {
    SEASIDE_TYPE(SettingsDatabase, Singleton<SettingsDatabase>)

public:
    using BoolListener = Delegate<void(bool)>;

    static bool GetBool(const std::string& key);
    // Stores the value, calls the key's listeners in the order added, then raises Updated (which
    // marks the save dirty). Setting the current value again notifies again.
    static void SetBool(const std::string& key, bool value);

    static void AddBooleanChangeListener(const std::string& key, BoolListener listener);
    template <class T>
    static void AddBooleanChangeListener(const std::string& key, T* target, void (T::*member)(bool)) {
        AddBooleanChangeListener(key, BoolListener(target, member));
    }
    static void RemoveBooleanChangeListener(const std::string& key, const SubscriptionKey& listener);
    template <class T>
    static void RemoveBooleanChangeListener(const std::string& key, T* target, void (T::*member)(bool)) {
        RemoveBooleanChangeListener(key, SubscriptionKey::Member(target, member));
    }

    Event<>& Updated() override { return _updated; }
    // Adds the default of every key the save lacks and makes one empty listener list per key.
    void Download() override;
    // Nothing to do: the values are changed in the record itself.
    void Upload() override {}

    void SetDefaults(SettingsDefaultValuesAsset* defaults) { _keyToBooleanMapping = defaults; }

private:
    static SettingsDatabase* Instance() { return _instance.Get(); }
    static bool HasSavedKey(const std::string& key);
    Event<bool>* ListenersOf(const std::string& key);

    Ref<SettingsDefaultValuesAsset> _keyToBooleanMapping;
    std::unordered_map<std::string, Event<bool>> _booleanChangeListeners;
    Event<> _updated;
};

}  // namespace seaside
