/*
 * Runs the quest chain as a cycle of delayed begins and claims. Start restores the position and
 * schedules BeginCurrentQuest, which loads one quest, subscribes to it and activates it; the claim
 * comes back through HandleQuestClaimed, which advances the index and schedules the next begin.
 * _currentQuest is null during the delays and after the last quest, and updating, saving and
 * teardown all test it. Two records are saved, the chain position and the running quest's own, and
 * the second uses one key for every quest in turn.
 */
#include "game/guidance/quests/quest_system.h"

#include "engine/core/application.h"
#include "engine/time/time.h"
#include "game/framework/velto_logger.h"
#include "game/guidance/quests/quest_chain_check.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"

namespace seaside {

int QuestSystem::QuestIndex() {
    const QuestSystem* system = Instance();
    return system ? system->_questSaveData.CurrentQuestIndex : 0;
}

void QuestSystem::Awake() { Singleton<QuestSystem>::Awake(); }

void QuestSystem::Start() {
    SaveManager::TryDownload(_saveSystemKey, _questSaveData);
    // Must come before the first begin: BeginCurrentQuest takes an index out of range for a
    // finished chain and would stop without a word.
    CheckSavedIndex();
    _completions.reserve(_quests.size());
    SaveManager::OnUpload.Subscribe(this, &QuestSystem::Save);
    _subscribedToUpload = true;
    StartRoutine(BeginAfter(_questsActivationDelay));
}

void QuestSystem::Update() {
    if (_currentQuest) _currentQuest->Update();
}

void QuestSystem::OnDestroy() {
    // The flag is set only in Start, so an object destroyed before its first frame does not
    // unsubscribe what it never subscribed.
    if (_subscribedToUpload) SaveManager::OnUpload.Unsubscribe(this, &QuestSystem::Save);
    _subscribedToUpload = false;
    // The quest may listen to things that outlive the scene (resources, the unlockable manager).
    if (_currentQuest) _currentQuest->Deactivate();
}

void QuestSystem::CheckSavedIndex() {
    const int index = _questSaveData.CurrentQuestIndex;
    const int count = static_cast<int>(_quests.size());
    // The length itself is valid and means finished: with 5 quests, 0 to 5 pass, while -1 and 6
    // restart the chain.
    if (index >= 0 && index <= count) return;
    // A position no chain of this content can have: neither finished nor any quest's. The chain
    // starts again; quests whose goal is met already complete as they begin.
    VeltoLogger::Warning("Saved quest index " + std::to_string(index) + " at " + _saveSystemKey +
                             "/CurrentQuestIndex is outside 0.." + std::to_string(count) +
                             ": the quest chain starts again at its first quest",
                         this);
    _questSaveData.CurrentQuestIndex = 0;
    SaveManager::Delete(_currentQuestSaveSystemKey);  // the record of a quest that cannot be known
    SaveManager::Upload(_saveSystemKey, _questSaveData);
}

Routine QuestSystem::BeginAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    BeginCurrentQuest();
}

void QuestSystem::BeginCurrentQuest() {
    // A begin that fires while a quest runs is ignored, so no quest is loaded or subscribed twice.
    if (_currentQuest) return;
    QuestBase* quest = nullptr;
    while (!quest) {
        const int index = _questSaveData.CurrentQuestIndex;
        if (index < 0 || index >= static_cast<int>(_quests.size())) return;  // the chain is finished
        quest = _quests[static_cast<std::size_t>(index)].get();
        if (quest) break;
        VeltoLogger::Error("Quest at index " + std::to_string(index) + " is missing: skipped", this);
        // Moves past an empty slot in memory only; the new position is written by the next Save.
        // With slot 2 of 4 empty, quest 3 begins; with slot 3 empty, the index becomes 4 and the
        // chain is finished.
        ++_questSaveData.CurrentQuestIndex;
    }
    const int index = _questSaveData.CurrentQuestIndex;
    _currentQuest = quest;
    // The record is loaded before activation, so that counting continues from the restored value.
    // The listeners and the completion entry also come first, because a completion or claim raised
    // during Activate needs both.
    quest->Load(*this);
    quest->OnClaimed.AddListener(this, &QuestSystem::HandleQuestClaimed);
    quest->OnCompleted.AddListener(this, &QuestSystem::HandleQuestCompleted);
    _completions.push_back({quest->QuestId(), index, -1, -1});
    quest->Activate();
    // If the quest has been claimed by the time this returns, _currentQuest no longer equals quest
    // and the check below leaves it alone.
    OnQuestBegin.Raise(quest);
    // Complete already (restored count, object built before): nothing it listens to may come again.
    if (_currentQuest == quest && !quest->WasCompleted() && quest->IsCompleted()) quest->Complete();
}

void QuestSystem::HandleQuestCompleted() {
    // The last entry belongs to the running quest, since each begin appends exactly one.
    if (!_completions.empty()) _completions.back().completedAt = Time::TimeSinceStart();
}

void QuestSystem::HandleQuestClaimed() {
    QuestBase* quest = _currentQuest;
    // A repeated call, or one made between quests, finds no running quest and does not advance the
    // index.
    if (!quest) return;
    quest->OnClaimed.RemoveListener(this, &QuestSystem::HandleQuestClaimed);
    quest->OnCompleted.RemoveListener(this, &QuestSystem::HandleQuestCompleted);
    if (!_completions.empty()) _completions.back().claimedAt = Time::TimeSinceStart();
    // Listeners still see the claimed quest as CurrentQuest and its index as QuestIndex, because
    // both change further down.
    OnQuestClaim.Raise(quest);
    SaveManager::Delete(_currentQuestSaveSystemKey);
    const bool saveNow = quest->SaveOnComplete();
    // Cleared before Save, which would otherwise write the finished quest's record back under the
    // key just deleted, for the next quest to load as its own.
    _currentQuest = nullptr;
    ++_questSaveData.CurrentQuestIndex;
    if (saveNow) Save();
    StartRoutine(BeginAfter(_delayAfterQuestCompleted));
}

void QuestSystem::Save() {
    // Between quests only the chain position is written. A saved quest hands its record back
    // through SaveJson.
    if (_currentQuest) _currentQuest->Save(*this);
    SaveManager::Upload(_saveSystemKey, _questSaveData);
}

std::optional<Json> QuestSystem::TryLoadJson() {
    Json saved;
    if (!SaveManager::TryDownload(_currentQuestSaveSystemKey, saved)) return std::nullopt;
    return saved;
}

void QuestSystem::SaveJson(Json record) { SaveManager::Upload(_currentQuestSaveSystemKey, record); }

// Reads the authored quests and the scene roots, not the saved position, so the result does not
// depend on a player's progress.
void QuestSystem::CheckContent(ContentCheckReport& report) const {
    for (const std::string& problem : FindQuestChainProblems(_quests, QuestChainWorld::FromScene(report.SceneRoots())))
        report.Error(problem);
}

SEASIDE_REGISTER(QuestSystemSaveData) { t.Field("CurrentQuestIndex", &QuestSystemSaveData::CurrentQuestIndex); }

SEASIDE_REGISTER(QuestSystem) {
    t.Implements<IContentCheck>()
        .Field("_saveSystemKey", &QuestSystem::_saveSystemKey)
        .Field("_currentQuestSaveSystemKey", &QuestSystem::_currentQuestSaveSystemKey)
        .Field("_questsActivationDelay", &QuestSystem::_questsActivationDelay, FieldRange{0, 3600})
        .Field("_delayAfterQuestCompleted", &QuestSystem::_delayAfterQuestCompleted, FieldRange{0, 3600})
        .Field("_quests", &QuestSystem::_quests)
        .Method("HandleQuestClaimed", &QuestSystem::HandleQuestClaimed);
}

}  // namespace seaside
