#pragma once
// QuestRestarts (--restart-at-quests): at every quest completion the run saves, tears the whole
// world down and starts again from the save, as closing and reopening the app
// would. What the player owns is compared before and after; a difference is a fault of the save
// and fails the run.
#include <string>
#include <vector>

#include "game/state_view/game_state_view.h"

namespace seaside::app {

// What a player would miss after closing and reopening the app.
struct OwnedState {
    int questIndex = 0;
    int money = 0;
    int level = 1;
    int pileBanknotes = 0;
    std::vector<std::string> unlocked;  // unlock spots' objects that are unlocked
    std::vector<int> paid;              // per unlock spot, what was paid into it
    static OwnedState Of(const GameStateView& view);
    // The differences, one text each ("money 120, after the restart 100").
    std::vector<std::string> DifferencesTo(const OwnedState& after) const;
};

class QuestRestarts {
public:
    QuestRestarts() = default;
    // The view's quest index moved on since the last restart because of it, not a quest.
    void Rebased() { _lastIndex = -1; }
    // After a frame: true when a quest was completed and claimed since the last look.
    bool Due(const GameStateView& view);
    // Saves, tears the world down and starts the start scene again; false with the problems.
    bool Restart(const GameStateView& before, std::vector<std::string>& problems);
    // Once the gameplay scene is back (the view bound to it): compares what the player owns with
    // what they owned before; false with the differences. True while there is nothing to compare.
    bool CheckAfterRestart(const GameStateView& view, std::vector<std::string>& problems);
    int Count() const { return _count; }

private:
    OwnedState _owned;
    bool _checkPending = false;
    int _lastIndex = -1;
    int _count = 0;
};

}  // namespace seaside::app
