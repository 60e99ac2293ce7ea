#pragma once
// Autopilot: plays the level as a player would, through the on-screen joystick and the buttons the
// frame drew. Before each frame it reads the game through GameStateView, picks the next errand from
// the current quest and the state of the shop, and writes a touch that holds the stick toward it
// (walking along a path on the navigation mesh, or steering the boat), or presses a drawn button.
// It never calls gameplay code.
//
// Errands, first that applies: pay the unlock spot the quest asks for (once the balance covers
// it); stand at the cash desk while customers queue there (unless an assistant does); collect a
// money pile; for a spending quest without a spot, stand at the upgrade place and press the menu's
// buy buttons; go on taking from the coast or a station while there is room; stock a shelf with
// carried products; hand carried fish in at a station; take products from a station; take fish
// from the coast; go fishing with the boat (sail to the open area with the most fish, cruise there
// until the catch is full or the time is up, come back to the stop and get out, which unloads the
// catch). Unlock spots it does not mean to pay, the boarding volume and the upgrade place are kept
// off the path unless they are the errand.
//
// It stops when the chain is finished, and reports a stall when neither the quest, its progress
// nor the balance changed for `stallSeconds` of game time.
#include <string>
#include <vector>

#include "apps/seaside/autopilot_path.h"
#include "engine/math/math.h"
#include "game/state_view/game_state_view.h"

namespace seaside::app {

// How the autopilot spends at the upgrade place: ByQuest only for a spending quest with no spot to
// pay; Greedy also whenever some level is affordable, before anything else (the way an impatient
// player buys everything at once), which shows that no purchase dead-ends the level.
enum class AutopilotStyle { ByQuest, Greedy };

struct AutopilotSettings {
    float stallSeconds = 180.0f;   // game seconds without progress before a stall
    float fishingSeconds = 60.0f;  // longest cruise in a fishing area before coming back
    AutopilotStyle style = AutopilotStyle::ByQuest;
};

class Autopilot {
public:
    explicit Autopilot(AutopilotSettings settings = {});

    // Before a frame: follows the running world, decides and writes the input state.
    void BeforeFrame();
    // After a frame: tracks progress for the stall check.
    void AfterFrame();
    // The world was torn down and built again: the finger is lifted, everything found anew.
    void WorldRestarted();

    bool Finished() const { return _view.ChainFinished(); }
    bool Stalled() const { return _stalled; }
    // "quest "id" (Kind, 3/10) waited N s for <errand>".
    std::string WaitText() const;
    // One line: simulated time, quest, money and level.
    std::string ProgressLine() const;
    const GameStateView& View() const { return _view; }
    const char* Errand() const { return _errand; }

private:
    enum class Place { None, Spot, Desk, Pile, Shelf, Receiver, Giver, Coast, Boarding, Upgrade };
    struct Goal {
        Place place = Place::None;
        Vector3 point{0, 0, 0};
        int index = -1;  // into the view's list for that place
        bool operator==(const Goal&) const = default;
    };

    void Bind();
    Goal ChooseWalkingGoal() const;
    int QuestSpot() const;
    int StationShortOf(const FishType* kind) const;
    int DemandFor(const FishType* kind) const;
    int ChooseFishingArea() const;
    void Walk(const Goal& goal);
    void Sail();
    void ClickUpgrade();
    void Claim();
    bool PressDrawnButton(const char* name);
    bool PressBuyOf(const std::string& label);
    int WantedUpgrade(bool spare) const;
    bool SpendingQuest() const;
    float NeedOf(const std::string& label) const;
    bool MoneyToSpareFor(int price) const;
    void TrackNeeds();
    void UpdateKeepOff(const Goal& goal);
    void Push(const Vector2& worldDirection);  // a ground direction; zero lifts the push
    void Lift();
    Vector2 StickFor(const Vector2& worldDirection) const;

    AutopilotSettings _settings;
    GameStateView _view;
    AutopilotPaths _paths;
    std::vector<KeepOffArea> _keepOff;
    std::vector<KeepOffArea> _keepOffWanted;
    std::vector<Vector3> _corners;
    std::size_t _corner = 0;
    Goal _goal;
    double _plannedAt = -1;
    Vector3 _lastPosition{0, 0, 0};
    double _movedAt = 0;
    double _sidestepUntil = -1;
    Vector2 _sidestep{0, 0};
    float _sidestepSign = 1;
    bool _fingerDown = false;
    Vector2 _stickCentre{0, 0};
    float _stickRadius = 100;
    const char* _errand = "the first quest";

    // Upgrades.
    double _clickedAt = -1;
    int _upgradeRefusedAt = -1000000;  // the balance at the last visit with nothing affordable
    // What holds the shop back, for the upgrade that pays: the shares of recent time spent walking
    // (the stick held on foot) and at sea (driving the boat).
    double _walkShare = 0.5;
    double _sailShare = 0.0;
    double _trackedAt = -1;

    // Sailing.
    bool _returning = false;
    double _areaReachedAt = -1;
    int _cruisePoint = 0;
    int _tripArea = -1;  // into the view's fishing areas

    // Progress.
    int _seenQuestIndex = -1;
    float _seenProgress = -1;
    int _seenMoney = -1;
    double _progressAt = 0;
    bool _stalled = false;
};

}  // namespace seaside::app
