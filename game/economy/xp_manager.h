#pragma once
// XPManager: turns the experience balance into the player's level. The level table holds
// cumulative thresholds; when the balance reaches the next one the level rises (a large gain passes
// several levels, each with its full level-up): the level's wired event fires, its unlockables
// unlock, OnLevelChange is raised and the new index is saved at once under
// "lastSavedXpLevelIndex". Experience granted during a level-up (by its wired response, an unlock
// or a listener) is levelled through after that level-up completes, so levels are reached one at a
// time, in order, and the saved index is always the level reached. Reached levels are not replayed
// at load; only levels newly passed by a restored balance level up then.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/economy/xp_level_data.h"
#include "game/economy/xp_level_up_event_data.h"
#include "game/framework/singleton.h"

namespace seaside {

class XPManager : public Singleton<XPManager> {
    SEASIDE_TYPE(XPManager, Singleton<XPManager>)

public:
    static XPManager* Instance() { return _instance.Get(); }

    Event<> OnLevelChange;  // the level index changed
    Event<> OnXpChange;     // the balance changed (after any level-up it caused)

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    void Awake() override;
    virtual bool IsLastLevel() const;
    virtual const LevelData& GetCurrentLevelData() const;
    // None when the index is beyond the level-up event list.
    virtual LevelUpEventData* GetCurrentLevelUpEvent();
    // Only asked when not at the last level.
    virtual const LevelData& GetNextLevelData() const;
    void OnEnable() override;
    void OnDisable() override;

    const XPLevelData* LevelDataAsset() const { return _levelData.Get(); }
    void SetLevelData(XPLevelData* levelData) { _levelData = levelData; }
    std::vector<LevelUpEventData>& LevelUpEvents() { return _levelUpEvents; }
    const std::string& SaveKey() const { return _lastSavedLevelIndexDatabaseKey; }

protected:
    virtual void SetCurrentLevelIndex(int index);
    // Sets the index silently: no events, no unlocks, no save.
    virtual void InitializeCurrentLevelIndex(int index);
    virtual void HandleXpChanged(int amount);
    virtual void CheckLevelUp();
    virtual void LoadXpData();
    virtual void UnlockAllObjects(const std::vector<std::string>& ids);

private:
    const std::vector<LevelData>& Levels() const;
    int Balance() const;

    std::string _lastSavedLevelIndexDatabaseKey = "lastSavedXpLevelIndex";
    Ref<XPLevelData> _levelData;
    std::vector<LevelUpEventData> _levelUpEvents;
    int _currentLevelIndex = 0;
    Ref<Resource> _subscribedResource;  // the balance listened to while enabled
    bool _levelingUp = false;                // CheckLevelUp is running
    bool _xpChangedWhileLevelingUp = false;  // the balance changed inside a level-up
};

}  // namespace seaside
