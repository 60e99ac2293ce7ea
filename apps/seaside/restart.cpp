#include "apps/seaside/restart.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/tween/tween_engine.h"
#include "game/persistence/save_manager.h"

namespace seaside::app {
OwnedState OwnedState::Of(const GameStateView& view) {
    OwnedState state;
    state.questIndex = view.QuestIndex();
    state.money = view.Money();
    state.level = view.Level();
    for (const MoneyPileView& pile : view.MoneyPiles()) state.pileBanknotes += pile.banknotes;
    for (const UnlockSpotView& spot : view.UnlockSpots()) {
        if (spot.unlocked) state.unlocked.push_back(spot.unlockableId);
        state.paid.push_back(spot.paid);
    }
    return state;
}

// Banknotes in flight when the app closes land or go back: what was paid and what is left count
// together, and may only grow (a pile's notes on their way to the player land in the balance).
std::vector<std::string> OwnedState::DifferencesTo(const OwnedState& after) const {
    std::vector<std::string> out;
    auto same = [&](const char* what, int was, int now) {
        if (was != now) out.push_back(fmt::format("{} {}, after the restart {}", what, was, now));
    };
    same("quest index", questIndex, after.questIndex);
    same("experience level", level, after.level);
    int paidBefore = 0, paidAfter = 0;
    for (int p : paid) paidBefore += p;
    for (int p : after.paid) paidAfter += p;
    if (after.money + paidAfter < money + paidBefore)
        out.push_back(fmt::format("money and payments {} + {}, after the restart {} + {}: money was lost", money,
                                  paidBefore, after.money, paidAfter));
    for (const std::string& id : unlocked)
        if (std::find(after.unlocked.begin(), after.unlocked.end(), id) == after.unlocked.end())
            out.push_back(fmt::format("\"{}\" was unlocked, after the restart it is locked", id));
    return out;
}

bool QuestRestarts::Due(const GameStateView& view) {
    const int index = view.QuestIndex();
    const bool due = _lastIndex >= 0 && index > _lastIndex;
    _lastIndex = index;
    return due;
}

bool QuestRestarts::Restart(const GameStateView& before, std::vector<std::string>& problems) {
    problems.clear();
    _owned = OwnedState::Of(before);
    ++_count;
    // Closing the app: the pause saves, then every scene and object goes; the clocks run on.
    SaveManager::ForceSave();
    Application::Quit();
    TweenEngine::Get().KillAll();
    Input::State().Clear();
    Application::SetPaused(false);
    // Opening it again: the start scene, which reads the save (every resource and upgrade level is
    // set from it) and hands over to the gameplay scene in the next frames. The content stays open:
    // the run's sound log refers to its clips.
    if (!SceneManager::LoadScene(0)) {
        problems.push_back("the start scene could not be built again");
        return false;
    }
    _checkPending = true;
    return true;
}

bool QuestRestarts::CheckAfterRestart(const GameStateView& view, std::vector<std::string>& problems) {
    problems.clear();
    if (!_checkPending || !view.IsBound()) return true;
    _checkPending = false;
    problems = _owned.DifferencesTo(OwnedState::Of(view));
    return problems.empty();
}

}  // namespace seaside::app
