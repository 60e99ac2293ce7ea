/*
 * Gathers the facts of a run while it plays and formats them as text or JSON afterwards. Each
 * frame call looks up the current managers, whose events append timed entries to one timeline, and
 * feeds the upgrade, income and allocation counts. Finish then copies the counters and the play
 * log, adds the upgrade purchases and sorts the timeline. Both output methods read those results,
 * so they must come after Finish. The event handlers hold the report's address, which is why it
 * cannot be copied and detaches when destroyed.
 */
#include "apps/seaside/run_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/delegate.h"
#include "engine/time/time.h"
#include "game/economy/unlockable_manager.h"
#include "game/guidance/quests/quest_base.h"
#include "game/guidance/quests/quest_system.h"
#include "game/economy/xp_manager.h"

namespace seaside::app {
namespace {

// Drops the fraction and does not split off hours: 125.9 gives "2:05" and 3725 gives "62:05".
std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

template <class N>
Json PairsToObject(const std::vector<std::pair<std::string, N>>& pairs) {
    // Starting from an explicit object makes an empty list come out as {} rather than null.
    Json object = Json::object();
    for (const auto& [name, count] : pairs) object[name] = count;
    return object;
}

// "move_speed 2, boat 0" ("none").
template <class N>
std::string PairsText(const std::vector<std::pair<std::string, N>>& pairs) {
    std::string text;
    for (const auto& [name, count] : pairs) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
    return text.empty() ? "none" : text;
}

// Blocks are listed oldest first as given, and the length of the last one is added only when it is
// shorter than a full block, so that a low final figure is not mistaken for a drop in income.
std::string IncomeText(const std::vector<long long>& blocks, double lastBlockSeconds) {
    if (blocks.empty()) return "none";
    std::string text;
    for (const long long money : blocks) text += fmt::format("{}{}", text.empty() ? "" : ", ", money);
    if (lastBlockSeconds < IncomeBlocks::kBlockSeconds) text += fmt::format(" (the last block {:.0f} s)", lastBlockSeconds);
    return text;
}

}  // namespace

// Room for the events of a whole level, so noting one rarely grows the list.
constexpr std::size_t kReservedTimelineEntries = 256;

RunReport::RunReport(double plannedSeconds) : _income(plannedSeconds) { _timeline.reserve(kReservedTimelineEntries); }

// The subscribed handlers capture `this`; left in place, they would be called on a destroyed
// report.
RunReport::~RunReport() { Detach(); }

void RunReport::AfterFrame(std::uint64_t allocationsThisFrame, bool allocationsCounted) {
    Follow();
    const double now = Time::TimeSinceStart();
    _upgrades.AfterFrame(now);
    _income.AfterFrame(now, _statistics.MoneyCollected());
    _allocationsCounted = allocationsCounted;
    // The counter goes up before the test, so frames 1 to 120 are left out and the 121st is the
    // first one measured. The average and the peak below therefore cover the same frames.
    if (++_framesSeen <= warmUpFrames) return;
    _allocationsAfterWarmUp += allocationsThisFrame;
    ++_framesAfterWarmUp;
    _mostAllocationsInAFrame = std::max(_mostAllocationsInAFrame, allocationsThisFrame);
}

// A new world (a scene load, a restart) brings new managers: the report moves to them.
void RunReport::Follow() {
    // The quest events are static; a world reset clears their subscribers, so the report checks.
    if (!QuestSystem::OnQuestClaim.IsSubscribed(SubscriptionKey::Of(this)))
        QuestSystem::OnQuestClaim.Subscribe(SubscriptionKey::Of(this), [this](QuestBase* quest) { NoteQuest(quest); });
    // Done ahead of the early return below, so the quest position stays current in frames where
    // the managers have not changed.
    ReadQuestPosition();
    UnlockableManager* unlocks = UnlockableManager::Instance();
    XPManager* xp = XPManager::Instance();
    // In most frames nothing has changed and two pointer comparisons are all it costs. Either
    // manager may be null while no world is up, so each is tested before it is subscribed to.
    if (unlocks == _unlocks && xp == _xp) return;
    Detach();
    _unlocks = unlocks;
    _xp = xp;
    if (_unlocks) _unlocks->ObjectUnlocked.Subscribe(SubscriptionKey::Of(this), [this](const std::string& id) { NoteUnlock(id); });
    if (_xp) _xp->OnLevelChange.Subscribe(SubscriptionKey::Of(this), [this]() { NoteLevel(); });
}

void RunReport::NoteQuest(QuestBase* quest) {
    if (quest) AddTimeline({Time::TimeSinceStart(), "quest", quest->QuestId()});
}

// Without a quest system the last values read are kept, so the report can still tell how far the
// run got after the world has gone. With a system but no current quest the name is cleared.
void RunReport::ReadQuestPosition() {
    const QuestSystem* system = QuestSystem::Instance();
    if (!system) return;
    _questCount = static_cast<int>(system->Quests().size());
    _questIndex = QuestSystem::QuestIndex();
    const QuestBase* current = system->CurrentQuest();
    if (!current) _currentQuest.clear();
    else if (_currentQuest != current->QuestId()) _currentQuest = current->QuestId();  // read every frame: no copy
}

void RunReport::Detach() {
    QuestSystem::OnQuestClaim.Unsubscribe(SubscriptionKey::Of(this));
    // The managers may be gone already (their world was torn down): only live ones are touched.
    if (_unlocks && _unlocks == UnlockableManager::Instance()) _unlocks->ObjectUnlocked.Unsubscribe(SubscriptionKey::Of(this));
    // The stored pointer is compared with the live instance before it is followed, since it may
    // refer to a manager that was destroyed.
    if (_xp && _xp == XPManager::Instance()) _xp->OnLevelChange.Unsubscribe(SubscriptionKey::Of(this));
    // Finish detaches and the destructor does so again; with both pointers null the second pass
    // does not touch the managers.
    _unlocks = nullptr;
    _xp = nullptr;
}

// The unlock event is raised by every direct unlock call, also of an object unlocked already (a
// level-up revealing a spot a dependency opened before): the timeline keeps the first.
void RunReport::NoteUnlock(const std::string& id) {
    // The kind is compared as well as the name, so a quest or level entry with the same text does
    // not hide an unlock. The scan is linear, but it runs per unlock event, not per frame.
    const bool seen = std::any_of(_timeline.begin(), _timeline.end(),
                                  [&id](const TimelineEntry& e) { return e.kind == "unlock" && e.name == id; });
    if (!seen) AddTimeline({Time::TimeSinceStart(), "unlock", id});
}

// The manager's index counts from 0, so index 2 is noted as "level 3".
void RunReport::NoteLevel() {
    if (_xp) AddTimeline({Time::TimeSinceStart(), "level", fmt::format("level {}", _xp->CurrentLevelIndex() + 1)});
}

// Call this once, while the world still exists: the quest position and counters are read here, and
// a second call would append the upgrade entries again.
void RunReport::Finish(std::uint64_t frames, double simulatedSeconds, double wallSeconds) {
    ReadQuestPosition();
    Detach();
    _frames = frames;
    _simulated = simulatedSeconds;
    _wall = wallSeconds;
    _moneyCollected = _statistics.MoneyCollected();
    _moneySpent = _statistics.MoneySpent();
    _fishCaught = _statistics.FishCaughtByKind();
    _productsMade = _statistics.ProductsMadePerStation();
    _itemsShelved = _statistics.ItemsShelved();
    _assistantDeliveries = _statistics.DeliveriesPerAssistant();
    _itemsSold = _statistics.ItemsSold();
    _customersServed = _statistics.CustomersServed();
    _moneyPaidByCustomers = _statistics.MoneyPaidByCustomers();
    // Needs the final money total, so it comes after the counters are copied.
    _income.Finish(simulatedSeconds, _moneyCollected);
    // Purchases are kept apart during the run and join the timeline only here, each with the time
    // it was made. `stat` indexes the list of counts, whose pairs hold the name first.
    for (const UpgradePurchase& bought : _upgrades.Purchases())
        AddTimeline({bought.time, "upgrade", fmt::format("{} level {}", _upgrades.Counts()[bought.stat].first, bought.level)});
    const PlayLog& played = AudioDevice::Current().Log();
    _soundsPlayed = played.SoundCounts();
    _effectsPlayed = played.EffectCounts();
    _hapticsPlayed = played.HapticCounts();
    // The upgrades were appended at the end and have to move to their own times. The stable sort
    // keeps the order of entries with equal times, so an unlock noted at the same moment as an
    // upgrade stays ahead of it.
    std::stable_sort(_timeline.begin(), _timeline.end(),
                     [](const TimelineEntry& a, const TimelineEntry& b) { return a.time < b.time; });
}

// The index counts from 0 and equals the quest count once the chain is done: index 4 of 12 reads
// "5 of 12", and index 12 reads as the end of the chain.
std::string RunReport::QuestPositionText() const {
    if (_questCount == 0) return "no quest chain";
    if (_questIndex >= _questCount) return fmt::format("the end of the chain ({} quests)", _questCount);
    return fmt::format("{} of {} ({})", _questIndex + 1, _questCount, _currentQuest.empty() ? "?" : _currentQuest);
}

// Unlocks at 30, 100 and 130 s give waits of 30, 70 and 30, so the result is 70. The stretch from
// the last unlock to the end of the run is not counted, and without unlocks the result is 0.
double RunReport::LongestWaitBetweenUnlocks() const {
    double last = 0, longest = 0;
    for (const TimelineEntry& e : _timeline) {
        if (e.kind != "unlock") continue;
        longest = std::max(longest, e.time - last);
        last = e.time;
    }
    return longest;
}

void RunReport::PrintText(std::ostream& out) const {
    // A wall time of 0 gives a factor of 0 instead of a division by zero; 600 s simulated in 2 s
    // gives 300.
    const double factor = _wall > 0 ? _simulated / _wall : 0;
    out << fmt::format("Time: {} frames, {:.1f} s simulated in {:.2f} s wall ({:.0f}x real time)\n", _frames,
                       _simulated, _wall, factor);
    out << fmt::format("Money: {} earned, {} spent\n", _moneyCollected, _moneySpent);
    out << "Quest reached: " << QuestPositionText() << '\n';
    if (_timeline.empty()) {
        out << "Timeline: nothing unlocked, no level reached\n";
    } else {
        out << "Timeline:\n";
        for (const TimelineEntry& e : _timeline) out << fmt::format("  {:>6}  {:<7}  {}\n", Clock(e.time), e.kind, e.name);
        out << fmt::format("Longest wait between unlocks: {:.1f} s\n", LongestWaitBetweenUnlocks());
    }
    out << "Upgrades bought: " << PairsText(_upgrades.Counts()) << '\n';
    out << "Income per 5 minutes: " << IncomeText(_income.Blocks(), _income.LastBlockSeconds()) << '\n';
    out << "Sounds played: " << PairsText(_soundsPlayed) << '\n';
    out << "Effects played: " << PairsText(_effectsPlayed) << '\n';
    out << "Haptics played: " << PairsText(_hapticsPlayed) << '\n';
    // The three cases keep "not counted" and "too short to measure" apart from a true zero, and
    // the second one also guards the division below.
    if (!_allocationsCounted)
        out << "Heap allocations: not counted in this build\n";
    else if (_framesAfterWarmUp == 0)
        out << fmt::format("Heap allocations: the run was shorter than the {} warm-up frames\n", warmUpFrames);
    else
        out << fmt::format("Heap allocations after warm-up: {:.2f} per frame, at most {} in one frame\n",
                           static_cast<double>(_allocationsAfterWarmUp) / static_cast<double>(_framesAfterWarmUp),
                           _mostAllocationsInAFrame);
}

// Repeats the figures of the text output, with times left as plain seconds, and adds counters that
// the text leaves out, such as fish caught and customers served.
Json RunReport::ToJson() const {
    Json timeline = Json::array();
    for (const TimelineEntry& e : _timeline) timeline.push_back({{"time", e.time}, {"kind", e.kind}, {"name", e.name}});
    Json report = {
        {"frames", _frames},
        {"simulatedSeconds", _simulated},
        {"wallSeconds", _wall},
        {"realTimeFactor", _wall > 0 ? _simulated / _wall : 0.0},
        {"moneyEarned", _moneyCollected},
        {"moneySpent", _moneySpent},
        {"questsCompleted", _questIndex},
        {"questCount", _questCount},
        {"currentQuest", _currentQuest.empty() ? Json(nullptr) : Json(_currentQuest)},
        {"fishCaught", PairsToObject(_fishCaught)},
        {"productsMade", PairsToObject(_productsMade)},
        {"itemsShelved", _itemsShelved},
        {"itemsSold", _itemsSold},
        {"customersServed", _customersServed},
        {"moneyPaidByCustomers", _moneyPaidByCustomers},
        {"assistantDeliveries", PairsToObject(_assistantDeliveries)},
        {"upgradesBought", PairsToObject(_upgrades.Counts())},
        {"incomeByBlock", _income.Blocks()},
        {"soundsPlayed", PairsToObject(_soundsPlayed)},
        {"effectsPlayed", PairsToObject(_effectsPlayed)},
        {"hapticsPlayed", PairsToObject(_hapticsPlayed)},
        {"timeline", std::move(timeline)},
        {"longestWaitBetweenUnlocks", LongestWaitBetweenUnlocks()},
    };
    // Null means that nothing was measured, while 0 means that frames were measured and none
    // allocated; a reader of the JSON has to handle both.
    if (_allocationsCounted && _framesAfterWarmUp > 0)
        report["allocationsPerFrame"] = static_cast<double>(_allocationsAfterWarmUp) / static_cast<double>(_framesAfterWarmUp);
    else
        report["allocationsPerFrame"] = nullptr;
    return report;
}

}  // namespace seaside::app
