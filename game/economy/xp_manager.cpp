/*
 * Raises the level index for as long as the experience balance meets the next threshold. Awake
 * restores the saved index and catches up with the balance; while enabled, balance changes arrive
 * at HandleXpChanged, which runs CheckLevelUp and then raises OnXpChange. Each step up goes
 * through SetCurrentLevelIndex. The flag _levelingUp keeps a nested balance change from starting a
 * second loop, and _xpChangedWhileLevelingUp remembers that such a change still has to be
 * reported.
 */
#include "game/economy/xp_manager.h"

#include <algorithm>
#include <utility>

#include "game/economy/unlockable_manager.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"

namespace seaside {
namespace {
// Static, so the reference handed out stays valid after the call.
const LevelData& NoLevel() {
    static const LevelData none;
    return none;
}
}  // namespace

void XPManager::Awake() {
    Singleton<XPManager>::Awake();
    if (!_levelData) VeltoLogger::Error("XPManager has no level data: the level stays at 1", this);
    LoadXpData();
}

const std::vector<LevelData>& XPManager::Levels() const {
    static const std::vector<LevelData> none;
    const XPLevelData* data = _levelData.Get();
    return data ? data->Levels() : none;
}

// Without level data or a resource the balance counts as 0.
int XPManager::Balance() const {
    const XPLevelData* data = _levelData.Get();
    const Resource* resource = data ? data->XpResource() : nullptr;
    return resource ? resource->Amount() : 0;
}

bool XPManager::IsLastLevel() const {
    // The size is cast before 1 is subtracted, so an empty table gives -1 and index 0 already
    // counts as last; an unsigned 0 - 1 would wrap to a huge number. With three levels, index 2 is
    // the last.
    return _currentLevelIndex >= static_cast<int>(Levels().size()) - 1;
}

const LevelData& XPManager::GetCurrentLevelData() const {
    const auto& levels = Levels();
    return _currentLevelIndex < static_cast<int>(levels.size()) ? levels[_currentLevelIndex] : NoLevel();
}

LevelUpEventData* XPManager::GetCurrentLevelUpEvent() {
    if (_currentLevelIndex < 0 || _currentLevelIndex >= static_cast<int>(_levelUpEvents.size()))
        return nullptr;
    return &_levelUpEvents[_currentLevelIndex];
}

const LevelData& XPManager::GetNextLevelData() const {
    const auto& levels = Levels();
    const int next = _currentLevelIndex + 1;
    return next < static_cast<int>(levels.size()) ? levels[next] : NoLevel();
}

void XPManager::SetCurrentLevelIndex(int index) {
    // Stored first, so the wired event, the unlocks and the listeners below already read the new
    // level. The index must not be negative, since only the upper bounds are tested, one for each
    // list because their lengths may differ.
    _currentLevelIndex = index;
    if (index < static_cast<int>(_levelUpEvents.size())) _levelUpEvents[index].OnLevelUp.Invoke();
    if (index < static_cast<int>(Levels().size())) UnlockAllObjects(Levels()[index].UnlockableIds);
    OnLevelChange.Raise();
    // The level reached, whatever ran above: a save must never fall behind the current level.
    SaveManager::Upload(_lastSavedLevelIndexDatabaseKey, _currentLevelIndex);
}

void XPManager::InitializeCurrentLevelIndex(int index) {
    // The max keeps the upper bound at 0 for an empty table, as clamp needs a low bound that is
    // not above the high one. With 5 levels a saved 7 becomes 4 and a saved -2 becomes 0.
    const int last = std::max(0, static_cast<int>(Levels().size()) - 1);
    const int clamped = std::clamp(index, 0, last);
    if (clamped != index)
        VeltoLogger::Warning("Saved XP level index " + std::to_string(index) +
                                 " is outside the level table; using " + std::to_string(clamped),
                             this);
    _currentLevelIndex = clamped;
}

void XPManager::OnEnable() {
    const XPLevelData* data = _levelData.Get();
    Resource* resource = data ? data->XpResource() : nullptr;
    if (!resource) {
        if (data) VeltoLogger::Error("XPManager's level data has no experience resource", this);
        return;
    }
    resource->AmountChanged.Subscribe(this, &XPManager::HandleXpChanged);
    // Kept so that OnDisable unsubscribes from this same resource, even if SetLevelData has put in
    // another table since.
    _subscribedResource = resource;
}

void XPManager::OnDisable() {
    if (Resource* resource = _subscribedResource.Get())
        resource->AmountChanged.Unsubscribe(this, &XPManager::HandleXpChanged);
    _subscribedResource.Reset();
}

void XPManager::HandleXpChanged(int /*amount*/) {
    if (_levelingUp) {
        // Granted by a level-up (its wired response, an unlock, a level listener): the running check
        // reaches the levels it passes once the current level-up is complete, then reports it.
        _xpChangedWhileLevelingUp = true;
        return;
    }
    CheckLevelUp();
    OnXpChange.Raise();
}

void XPManager::CheckLevelUp() {
    if (_levelingUp) return;  // the running check sees the new balance at its next step
    // A loop rather than the recursion "level up, then check again": the same levels, in order,
    // each one complete (event, unlocks, OnLevelChange, save) before the next begins.
    _levelingUp = true;
    // Balance and threshold are read anew at each step, so experience granted by a level-up counts
    // at once. With thresholds 0, 100, 250 and a balance of 300, index 0 goes to 1, then 2, and
    // stops there as the last level.
    while (!IsLastLevel() && Balance() >= GetNextLevelData().XpThreshold)
        SetCurrentLevelIndex(_currentLevelIndex + 1);
    _levelingUp = false;
    // The flag above is already down and exchange clears the mark before the event is raised, so a
    // listener that grants experience here gets a check of its own. Several nested changes share
    // this one raise.
    if (std::exchange(_xpChangedWhileLevelingUp, false)) OnXpChange.Raise();
}

void XPManager::LoadXpData() {
    // The index is restored before the check, so the loop starts from the saved level and not from
    // 0.
    InitializeCurrentLevelIndex(SaveManager::Download<int>(_lastSavedLevelIndexDatabaseKey));
    CheckLevelUp();
}

void XPManager::UnlockAllObjects(const std::vector<std::string>& ids) {
    // Leaves before the manager lookup, so a level without unlocks logs no error when there is no
    // manager.
    if (ids.empty()) return;
    UnlockableManager* unlockables = UnlockableManager::Instance();
    if (!unlockables) {
        VeltoLogger::Error("XPManager found no UnlockableManager: the level's unlocks were skipped", this);
        return;
    }
    for (const std::string& id : ids) unlockables->UnlockObject(id);
}

SEASIDE_REGISTER(XPManager) {
    t.Field("_lastSavedLevelIndexDatabaseKey", &XPManager::_lastSavedLevelIndexDatabaseKey)
        .Field("_levelData", &XPManager::_levelData)
        .Field("_levelUpEvents", &XPManager::_levelUpEvents);
}

}  // namespace seaside
