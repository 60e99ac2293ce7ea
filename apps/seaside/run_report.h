#pragma once
// RunReport: what a headless run did, printed at its end and written as JSON with --report (the
// format is in docs/run-report.md). It watches the game from outside: it subscribes to the
// unlock and level events of whichever world is running (a restart brings new managers, found
// anew), follows the upgrade menu's levels and the money collected per block of time, and reads
// the run's counters and the play log of sounds, effects and haptics; it never changes the game.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "apps/seaside/income_blocks.h"
#include "apps/seaside/run_statistics.h"
#include "apps/seaside/upgrade_purchases.h"
#include "engine/audio/play_log.h"
#include "engine/io/json.h"

namespace seaside {
class QuestBase;
class UnlockableManager;
class XPManager;
}  // namespace seaside

namespace seaside::app {

struct TimelineEntry {
    double time = 0;   // simulated seconds since the run began
    std::string kind;  // "unlock", "level", "quest" or "upgrade"
    std::string name;  // the unlockable id, "level 3", the quest's name, "move_speed level 2"
};

class RunReport {
public:
    // plannedSeconds: the simulated time the run may last (storage is reserved for it).
    explicit RunReport(double plannedSeconds = 0);
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;
    ~RunReport();

    // After each frame: follows the running world and counts the frame's heap allocations (from
    // the frame after `warmUpFrames` on).
    void AfterFrame(std::uint64_t allocationsThisFrame, bool allocationsCounted);
    // Before the world is torn down: reads the run's counters and lets go of the world.
    void Finish(std::uint64_t frames, double simulatedSeconds, double wallSeconds);
    void AddTimeline(TimelineEntry entry) { _timeline.push_back(std::move(entry)); }

    void PrintText(std::ostream& out) const;
    Json ToJson() const;

    const std::vector<TimelineEntry>& Timeline() const { return _timeline; }
    // The run's counters, counted from the report's creation (the start of the run) on.
    const RunStatistics& Statistics() const { return _statistics; }
    // The longest simulated time between two unlocks (the first measured from the start).
    double LongestWaitBetweenUnlocks() const;

    static constexpr std::uint64_t warmUpFrames = 120;

private:
    void Follow();
    void Detach();
    void NoteUnlock(const std::string& id);
    void NoteLevel();
    void NoteQuest(QuestBase* quest);
    void ReadQuestPosition();
    std::string QuestPositionText() const;

    RunStatistics _statistics;
    UnlockableManager* _unlocks = nullptr;
    XPManager* _xp = nullptr;
    std::vector<TimelineEntry> _timeline;
    int _questIndex = 0;  // quests claimed so far (the running one's index)
    int _questCount = 0;
    std::string _currentQuest;
    std::uint64_t _frames = 0;
    double _simulated = 0;
    double _wall = 0;
    long long _moneyCollected = 0;
    long long _moneySpent = 0;
    std::vector<std::pair<std::string, long long>> _fishCaught;  // per kind, first caught first
    std::vector<std::pair<std::string, long long>> _productsMade;  // per station
    long long _itemsShelved = 0;
    std::vector<std::pair<std::string, long long>> _assistantDeliveries;  // per assistant
    long long _itemsSold = 0;
    long long _customersServed = 0;
    long long _moneyPaidByCustomers = 0;
    UpgradePurchases _upgrades;
    IncomeBlocks _income;
    PlayCounts _soundsPlayed;
    PlayCounts _effectsPlayed;
    PlayCounts _hapticsPlayed;
    std::uint64_t _framesSeen = 0;
    std::uint64_t _allocationsAfterWarmUp = 0;
    std::uint64_t _framesAfterWarmUp = 0;
    std::uint64_t _mostAllocationsInAFrame = 0;
    bool _allocationsCounted = false;
};

}  // namespace seaside::app
