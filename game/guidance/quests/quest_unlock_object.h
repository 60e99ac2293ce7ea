#pragma once
// Quest_UnlockObject: build one unlockable. Completed while the unlockable is unlocked; while it
// runs it waits for that unlockable's unlock event. Saves nothing.
#include <string>

#include "game/guidance/quests/quest_base.h"

namespace seaside {

class Quest_UnlockObject : public QuestBase {
    SEASIDE_TYPE(Quest_UnlockObject, QuestBase)

public:
    bool IsCompleted() const override;
    float GetProgress() const override { return IsCompleted() ? 1.0f : 0.0f; }
    std::string GetProgressString() const override {
        return IsCompleted() ? _progressStringBuilt : _progressStringNotBuilt;
    }
    const std::string& UnlockableId() const { return _unlockableId; }

protected:
    void OnStartListening() override;
    void OnStopListening() override;

private:
    void HandleUnlocked();

    std::string _unlockableId;
    std::string _progressStringBuilt = "1/1";
    std::string _progressStringNotBuilt = "0/1";
    bool _subscribed = false;
};

}  // namespace seaside
