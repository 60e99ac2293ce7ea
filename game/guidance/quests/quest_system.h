#pragma once
// QuestSystem: the scene singleton that runs the quest chain, one quest at a time, and saves how far
// the player has got.
//
// - At its first frame it reads the chain position ("questSystemSaveData": {"CurrentQuestIndex": n},
//   0 when absent), subscribes Save to the save manager's upload, and begins the current quest after
//   `_questsActivationDelay` seconds.
// - Beginning a quest: the running quest's own record is loaded ("currentQuestSaveData", for counter
//   quests {"Count": n}), the quest activates and OnQuestBegin is raised. A quest that is complete
//   already (a restored count at its target, an object built before) completes right then: it stops
//   listening and, with `_autoComplete`, claims itself, so the chain never waits on it.
// - A claim moves the chain on: OnQuestClaim, the quest's record is deleted, the index advances and
//   (with the quest's `_saveOnComplete`) is saved at once; the next quest begins after
//   `_delayAfterQuestCompleted` seconds. An index equal to the chain's length means it is finished.
// - A saved index outside 0 … length (a damaged or foreign save) is logged as a warning and the
//   chain starts again at its first quest, whose record is dropped; quests whose goal is met already
//   complete as they begin, so nothing built is asked for twice.
//
// OnQuestBegin and OnQuestClaim belong to the world: a new world starts with no listeners.
// Completions() lists, in order, when each quest of this run reached its goal and was claimed (the
// headless summary reads it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world_event.h"
#include "engine/content/content_check.h"
#include "engine/core/event.h"
#include "engine/io/json.h"
#include "engine/time/routine.h"
#include "game/framework/singleton.h"
#include "game/guidance/quests/i_quest_save_handler.h"
#include "game/guidance/quests/quest_base.h"

namespace seaside {

struct QuestSystemSaveData {
    SEASIDE_RECORD(QuestSystemSaveData)

public:
    std::int32_t CurrentQuestIndex = 0;

    bool operator==(const QuestSystemSaveData&) const = default;
};
SEASIDE_JSON_RECORD_NON_INTRUSIVE(QuestSystemSaveData, CurrentQuestIndex)

struct QuestCompletion {
    std::string questId;
    int index = 0;
    double completedAt = -1;  // game seconds since start; -1 when claimed without completing
    double claimedAt = -1;    // -1 while not claimed
};

class QuestSystem : public Singleton<QuestSystem>, public IQuestSaveHandler, public IContentCheck {
    SEASIDE_TYPE(QuestSystem, Singleton<QuestSystem>)

public:
    struct QuestBeginTag;
    struct QuestClaimTag;
    static inline WorldEvent<QuestBeginTag, QuestBase*> OnQuestBegin;
    static inline WorldEvent<QuestClaimTag, QuestBase*> OnQuestClaim;

    static QuestSystem* Instance() { return _instance.Get(); }
    // The running (or next) quest's index; 0 without a quest system.
    static int QuestIndex();

    const std::vector<std::unique_ptr<QuestBase>>& Quests() const { return _quests; }
    QuestBase* CurrentQuest() const { return _currentQuest; }
    bool IsFinished() const { return _questSaveData.CurrentQuestIndex == static_cast<int>(_quests.size()); }
    const std::vector<QuestCompletion>& Completions() const { return _completions; }
    const std::string& SaveKey() const { return _saveSystemKey; }
    const std::string& CurrentQuestSaveKey() const { return _currentQuestSaveSystemKey; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Normally reached through the running quest's OnClaimed.
    void HandleQuestClaimed();
    // Writes the running quest's record and the chain position (marking the save dirty).
    void Save();

    std::optional<Json> TryLoadJson() override;
    void SaveJson(Json record) override;

    void CheckContent(ContentCheckReport& report) const override;

private:
    void CheckSavedIndex();
    Routine BeginAfter(float seconds);
    void BeginCurrentQuest();
    void HandleQuestCompleted();

    std::string _saveSystemKey = "questSystemSaveData";
    std::string _currentQuestSaveSystemKey = "currentQuestSaveData";
    float _questsActivationDelay = 1;
    float _delayAfterQuestCompleted = 1;
    std::vector<std::unique_ptr<QuestBase>> _quests;

    QuestBase* _currentQuest = nullptr;  // owned by _quests
    QuestSystemSaveData _questSaveData;
    std::vector<QuestCompletion> _completions;
    bool _subscribedToUpload = false;
};

}  // namespace seaside
