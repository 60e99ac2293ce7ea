#include "apps/seaside/autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation_world.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/click_targets.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"

namespace seaside::app {
namespace {

constexpr int Finger = 11;
constexpr float ArrivedDistance = 0.35f;   // on a place's stand point
constexpr float CornerReached = 0.3f;      // a path corner passed
constexpr float ReplanSeconds = 2.0f;      // a path is asked again this often while walking
constexpr float StuckSeconds = 1.5f;       // walking without moving this long asks a new path
constexpr float SidestepSeconds = 0.6f;   // a step aside when walking got stuck
constexpr float StopApproach = 7.0f;       // the boat lines up this far out from its stop
constexpr float CruiseRadius = 4.0f;       // the boat circles this far around an area's centre
constexpr float AreaReached = 2.0f;
constexpr float ClickSeconds = 0.5f;       // between two presses of the upgrade menu's buttons
constexpr int UpgradeMoneyStep = 100;      // after a visit with nothing affordable, come back this much richer
constexpr double NeedWindow = 180.0;       // seconds over which the walking and sailing shares are averaged
constexpr double SailShareBottleneck = 0.2; // from this share of time at sea a faster boat pays
constexpr float Bottleneck = 2.5f;         // an upgrade's need from which it is bought with money to spare

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Flat(a) - Flat(b)); }

double Now() { return Time::TimeSinceStart(); }

std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

Autopilot::Autopilot(AutopilotSettings settings) : _settings(settings) {}

// --- the world --------------------------------------------------------------------------------------

void Autopilot::Bind() {
    _view.Bind();
    _keepOff.clear();
    _paths.Rebuild(NavigationWorld::Get().Settings(), _keepOff);
    _goal = {};
    _corners.clear();
    _returning = false;
    _areaReachedAt = -1;
    if (const Camera* camera = Camera::Main()) _stickCentre = camera->ViewportSize() * 0.5f;
    if (Scene* scene = SceneManager::ActiveScene())
        for (const auto& object : scene->Objects())
            if (const Joystick* joystick = object->GetComponent<Joystick>()) _stickRadius = joystick->Radius();
}

void Autopilot::WorldRestarted() {
    _fingerDown = false;  // the input state was cleared with the world
    _view = GameStateView();
}

// --- the stick ----------------------------------------------------------------------------------------

// The input providers turn the stick by the main camera's yaw; the stick is turned back by it.
Vector2 Autopilot::StickFor(const Vector2& worldDirection) const {
    const Camera* camera = Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y * Math::Deg2Rad : 0.0f;
    const float s = std::sin(yaw), c = std::cos(yaw);
    return {worldDirection.x * c - worldDirection.y * s, worldDirection.x * s + worldDirection.y * c};
}

void Autopilot::Push(const Vector2& worldDirection) {
    const float length = glm::length(worldDirection);
    if (length < 1e-4f) return Lift();
    const Vector2 at = _stickCentre + StickFor(worldDirection / length) * _stickRadius;
    if (!_fingerDown) {
        Input::State().TouchDown(Finger, _stickCentre);  // the stick is taken first, pushed next frame
        _fingerDown = true;
        return;
    }
    Input::State().TouchMove(Finger, at);
}

void Autopilot::Lift() {
    if (!_fingerDown) return;
    Input::State().TouchUp(Finger, _stickCentre);
    _fingerDown = false;
}

// --- deciding ------------------------------------------------------------------------------------------

// The unlock spot the current quest wants paid: the one unlocking its object, or the one its
// pointer marks; -1 when none is shown.
int Autopilot::QuestSpot() const {
    const QuestView& quest = _view.CurrentQuest();
    const auto& spots = _view.UnlockSpots();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const UnlockSpotView& spot = spots[i];
        if (!spot.shown || spot.unlocked) continue;
        if (quest.goal == QuestGoal::Unlock && spot.unlockableId == quest.unlockableId) return static_cast<int>(i);
        if (quest.goal != QuestGoal::ConsumeResource && quest.goal != QuestGoal::Unlock &&
            quest.goal != QuestGoal::PayIntoSpot)
            continue;
        if (!quest.target) continue;
        const float d = FlatDistance(spot.position, *quest.target);
        if (d < 3.0f && d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

Autopilot::Goal Autopilot::ChooseWalkingGoal() const {
    const auto& spots = _view.UnlockSpots();
    // Greedy: every level the balance covers is bought first, whatever the quest asks.
    if (_settings.style == AutopilotStyle::Greedy && _view.UpgradePlace() && _view.CanAffordAnUpgrade())
        return {Place::Upgrade, *_view.UpgradePlace(), 0};
    const int spot = QuestSpot();
    if (spot >= 0 && _view.Money() > 0 &&
                                      (_view.Money() >= spots[spot].price - spots[spot].paid || _goal.place == Place::Spot))
        return {Place::Spot, spots[spot].position, spot};
    // Customers pay only while a carrier stands at the desk; their banknotes wait on its pile.
    if (_view.HasCashDesk() && _view.CustomersWaiting() > 0 && !_view.CashDeskServedByOthers())
        return {Place::Desk, _view.CashDeskPoint(), 0};
    const auto& piles = _view.MoneyPiles();
    for (std::size_t i = 0; i < piles.size(); ++i)
        if (piles[i].shown && piles[i].banknotes > 0) return {Place::Pile, piles[i].position, static_cast<int>(i)};

    // A spending quest with no spot to pay: stat upgrades at the upgrade place.
    if (SpendingQuest() && _view.UpgradePlace()) {
        const int wanted = WantedUpgrade(false);
        if (wanted >= 0 ? _view.Money() >= _view.UpgradeOffers()[wanted].price
                        : _view.Money() >= _upgradeRefusedAt + UpgradeMoneyStep)
            return {Place::Upgrade, *_view.UpgradePlace(), 0};
    }
    // Any other time, an upgrade the shop is short of, with money to spare.
    if (!SpendingQuest() && _view.UpgradePlace() && WantedUpgrade(true) >= 0)
        return {Place::Upgrade, *_view.UpgradePlace(), 0};
    const auto& shelves = _view.Shelves();
    const auto& stations = _view.Stations();
    // Taking goes on while there is room and something left: a place hands one item at a time.
    const bool roomToCarry = _view.CarriedCount() < _view.CarryCapacity();
    if (roomToCarry && _goal.place == Place::Coast && _view.HasCoast() && _view.CoastFish() > 0) return _goal;
    if (roomToCarry && _goal.place == Place::Giver && _goal.index < static_cast<int>(stations.size()) &&
        stations[_goal.index].open && stations[_goal.index].readyOutput > 0)
        return _goal;
    for (std::size_t i = 0; i < shelves.size(); ++i)
        if (shelves[i].open && shelves[i].stocked < shelves[i].capacity && _view.Carries(shelves[i].type))
            return {Place::Shelf, shelves[i].staffPoint, static_cast<int>(i)};
    if (const int station = StationShortOf(_view.CarriedKind()); station >= 0)
        return {Place::Receiver, stations[station].receiverPoint, station};
    if (roomToCarry && _view.CarriedCount() == 0) {
        for (std::size_t i = 0; i < stations.size(); ++i) {
            if (!stations[i].open || stations[i].readyOutput == 0) continue;
            for (const ShelfView& shelf : shelves)
                if (shelf.open && shelf.type == stations[i].output && shelf.stocked < shelf.capacity)
                    return {Place::Giver, stations[i].giverPoint, static_cast<int>(i)};
        }
        if (_view.HasCoast() && _view.CoastFish() > 0) {
            for (const StationView& station : stations)
                if (station.open) return {Place::Coast, _view.CoastPoint(), 0};
        }
    }
    if (_view.HasBoat() && _view.CarriedCount() == 0)
        for (const FishingAreaView& area : _view.FishingAreas())
            if (area.open) return {Place::Boarding, _view.BoardingPoint(), 0};
    return {};
}

// The open station with room that takes fish of this kind and holds the least of its own (fish
// waiting and products ready): the one the next fish helps most; -1 when none takes it.
int Autopilot::StationShortOf(const FishType* kind) const {
    const auto& stations = _view.Stations();
    int best = -1;
    for (std::size_t i = 0; kind && i < stations.size(); ++i) {
        const StationView& station = stations[i];
        if (!station.open || !_view.StationAccepts(i, kind) || station.waitingInput >= station.inputCapacity) continue;
        if (best < 0 || station.waitingInput + station.readyOutput <
                            stations[best].waitingInput + stations[best].readyOutput)
            best = static_cast<int>(i);
    }
    return best;
}

// How many more products the shop can sell from fish of this kind: the room left on the shelves of
// the open stations that take it, less what those stations hold already.
int Autopilot::DemandFor(const FishType* kind) const {
    const auto& stations = _view.Stations();
    int demand = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const StationView& station = stations[i];
        if (!station.open || !_view.StationAccepts(i, kind)) continue;
        for (const ShelfView& shelf : _view.Shelves())
            if (shelf.open && shelf.type == station.output)
                demand = std::max(demand, shelf.capacity - shelf.stocked - station.readyOutput - station.waitingInput);
    }
    return demand;
}

// The area worth the trip: the one a catch quest asks for, else the one whose kind the shop needs
// most (DemandFor), the fuller one on a tie.
int Autopilot::ChooseFishingArea() const {
    const auto& areas = _view.FishingAreas();
    const FishType* wanted = _view.CurrentQuest().goal == QuestGoal::CatchFish ? _view.CurrentQuest().fishKind : nullptr;
    int best = -1;
    int bestDemand = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i].open || areas[i].fish == 0) continue;
        const int demand = wanted ? (areas[i].kind == wanted ? 1 : 0) : DemandFor(areas[i].kind);
        if (best < 0 || demand > bestDemand || (demand == bestDemand && areas[i].fish > areas[best].fish)) {
            best = static_cast<int>(i);
            bestDemand = demand;
        }
    }
    return best;
}

// How much an upgrade would help now, by what holds the shop back: 5 for the catch, 3 for a
// bottleneck, 2.5 to 4 for the assistants' work, 1 for a help. The gun always (fish are caught
// sooner, so a trip ends sooner); the boat (faster, seeing farther) while trips at sea take a good
// share of the time; the hands while fish pile up on the coast; the walk while walking takes most of
// the time; the assistants' stats once assistants are at work (none before), their loads (every
// feeder's walk carries more) most while fish wait on the coast.
float Autopilot::NeedOf(const std::string& label) const {
    const bool fishWaiting = _view.HasCoast() && _view.CoastFish() >= _view.CarryCapacity();
    if (label == "Net Gun") return 5.0f;
    if (label == "Boat") return _sailShare > SailShareBottleneck ? 3.0f : 1.0f;
    if (label == "Carry Capacity") return fishWaiting ? 3.0f : 1.0f;
    if (label == "Move Speed") return _walkShare > 0.5 ? 3.0f : 1.0f;
    if (_view.AssistantsAtWork() == 0) return 0.0f;  // the assistants' stats: nobody to use them yet
    if (label == "Assistant Capacity") return fishWaiting ? 4.0f : 3.0f;  // feeders fetch full loads
    if (label == "Assistant Speed") return 2.5f;
    return 0.0f;
}

// The upgrade that pays most now: the largest need per unit of price (a cheap help can beat a dear
// bottleneck); with `spare`, only those the shop is short of (Bottleneck) that the balance covers
// with money to spare. -1 when none.
int Autopilot::WantedUpgrade(bool spare) const {
    const auto& offers = _view.UpgradeOffers();
    int best = -1;
    float bestWorth = 0.0f;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (offers[i].price < 0) continue;
        const float need = NeedOf(offers[i].label);
        if (spare && (need < Bottleneck || !MoneyToSpareFor(offers[i].price))) continue;
        const float worth = need / static_cast<float>(std::max(offers[i].price, 1));
        if (worth > bestWorth) {
            best = static_cast<int>(i);
            bestWorth = worth;
        }
    }
    return best;
}

// A spending quest with no spot to pay buys what pays most; any other time only a bottleneck, with
// money to spare.
bool Autopilot::SpendingQuest() const {
    return QuestSpot() < 0 && _view.CurrentQuest().goal == QuestGoal::ConsumeResource;
}

// Money to spare: the quest does not wait for money (catching, stocking, serving, collecting) and
// the balance covers the price on top of what the cheapest shown unpaid spot still needs.
bool Autopilot::MoneyToSpareFor(int price) const {
    switch (_view.CurrentQuest().goal) {
        case QuestGoal::CatchFish:
        case QuestGoal::PutOnStack:
        case QuestGoal::ServeCustomers:
        case QuestGoal::CollectResource: break;
        default: return false;
    }
    int reserve = 0;  // the next spot to pay: the cheapest shown one
    for (const UnlockSpotView& spot : _view.UnlockSpots())
        if (spot.shown && !spot.unlocked && (reserve == 0 || spot.price - spot.paid < reserve)) reserve = spot.price - spot.paid;
    return _view.Money() >= price + reserve;
}

// After a frame: the walking share (the stick held on foot) and the sailing share (driving the
// boat) follow what the player does now, averaged over NeedWindow.
void Autopilot::TrackNeeds() {
    const double now = Now();
    const double step = _trackedAt < 0 ? 0.0 : std::clamp(now - _trackedAt, 0.0, 1.0);
    _trackedAt = now;
    const double keep = std::exp(-step / NeedWindow);
    const bool walking = _fingerDown && !_view.Driving();  // the stick held on foot
    _walkShare = _walkShare * keep + (walking ? 1.0 - keep : 0.0);
    _sailShare = _sailShare * keep + (_view.Driving() ? 1.0 - keep : 0.0);
}

// --- walking --------------------------------------------------------------------------------------------

void Autopilot::UpdateKeepOff(const Goal& goal) {
    _keepOffWanted.clear();
    const auto& spots = _view.UnlockSpots();
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i].shown && !spots[i].unlocked && !(goal.place == Place::Spot && goal.index == static_cast<int>(i)))
            _keepOffWanted.push_back({Flat(spots[i].position), spots[i].halfSize});
    if (_view.HasBoat() && goal.place != Place::Boarding)
        _keepOffWanted.push_back({Flat(_view.BoardingPoint()), _view.BoardingHalfSize()});
    if (_view.HasCashDesk())  // customers line up there; the desk is reached round the queue
        _keepOffWanted.push_back({_view.CashDeskQueueCentre(), _view.CashDeskQueueHalfSize()});
    for (const ShelfView& shelf : _view.Shelves())  // customers waiting there pin a walker to the shelf
        if (shelf.open && shelf.customerAreaHalfSize.x > 0)
            _keepOffWanted.push_back({shelf.customerAreaCentre, shelf.customerAreaHalfSize});
    if (const auto upgrade = _view.UpgradePlace(); upgrade && goal.place != Place::Upgrade)
        _keepOffWanted.push_back({Flat(*upgrade), _view.UpgradePlaceHalfSize()});
    if (_keepOffWanted == _keepOff) return;
    _keepOff = _keepOffWanted;
    _paths.Rebuild(NavigationWorld::Get().Settings(), _keepOff);
    _plannedAt = -1;  // the old path may cross a new keep-off area
}

void Autopilot::Walk(const Goal& goal) {
    UpdateKeepOff(goal);
    const Vector3 at = _view.PlayerPosition();
    if (goal.place == Place::None || FlatDistance(at, goal.point) < ArrivedDistance) {
        Lift();
        return;
    }
    const double now = Now();
    if (FlatDistance(at, _lastPosition) > 0.05f) {
        _lastPosition = at;
        _movedAt = now;
    }
    const bool stuck = _fingerDown && now - _movedAt > StuckSeconds;
    if (now < _sidestepUntil) return Push(_sidestep);
    if (stuck) {  // whatever the errand: one that flips between two goals must not pin the player
        // Against a wall the path does not know (the feet off the query mesh): step aside, turning
        // the other way each time, then ask again.
        const Vector2 ahead = Flat(goal.point) - Flat(at);
        _sidestepSign = -_sidestepSign;
        _sidestep = Vector2{-ahead.y, ahead.x} * _sidestepSign - ahead * 0.5f;
        _sidestepUntil = now + SidestepSeconds;
        _movedAt = now;
        _plannedAt = -1;
        return Push(_sidestep);
    }
    if (!(goal == _goal) || _plannedAt < 0 || now - _plannedAt > ReplanSeconds || stuck) {
        _goal = goal;
        _plannedAt = now;
        if (!_fingerDown) _movedAt = now;  // a walk starts; a new goal on the way keeps the stuck clock
        _corner = 0;
        if (!_paths.FindPath(at, goal.point, _corners)) _corners.assign(1, goal.point);
        _corners.back() = goal.point;  // the stand point itself, even a little off the shrunk mesh
    }
    while (_corner + 1 < _corners.size() && FlatDistance(at, _corners[_corner]) < CornerReached) ++_corner;
    Push(Flat(_corners[_corner]) - Flat(at));
}

// --- sailing --------------------------------------------------------------------------------------------

void Autopilot::Sail() {
    const Vector3 boat = _view.BoatPosition();
    const double now = Now();
    // The area is chosen once per trip, when the boat sets out.
    const auto& areas = _view.FishingAreas();
    if (_tripArea < 0 || _tripArea >= static_cast<int>(areas.size()) || !areas[_tripArea].open)
        _tripArea = ChooseFishingArea();
    const FishingAreaView* area = _tripArea >= 0 ? &areas[_tripArea] : nullptr;
    const bool full = _view.BoatCapacity() > 0 && _view.BoatCatch() >= _view.BoatCapacity();
    const bool longEnough = _areaReachedAt >= 0 && now - _areaReachedAt > _settings.fishingSeconds;
    if (!area || full || longEnough) _returning = true;
    if (_returning) {
        _errand = "the boat to come back to its stop";
        const Vector3 stop = _view.StopPoint();
        const Vector3 approach = stop + Vector3{0, 0, StopApproach};
        // Lined up north of the stop, then straight in: the shoreline lies across any other way.
        if (std::abs(boat.x - stop.x) > 0.5f && boat.z > stop.z + 1.0f)
            return Push(Flat(approach) - Flat(boat));
        return Push(Flat(stop) - Flat(boat));
    }
    _errand = "fish to catch";
    if (_areaReachedAt < 0) {
        if (FlatDistance(boat, area->centre) > AreaReached) return Push(Flat(area->centre) - Flat(boat));
        _areaReachedAt = now;
    }
    // A fish in the gun's sight is caught only if it stays there: the boat drifts until the net is back.
    if (_view.GunAiming()) return Lift();
    // Round the area's centre through four points, so the gun sees fish all around.
    const float angle = static_cast<float>(_cruisePoint) * 1.5707964f;
    const Vector3 point = area->centre + Vector3{std::cos(angle), 0, std::sin(angle)} * CruiseRadius;
    if (FlatDistance(boat, point) < 1.0f) _cruisePoint = (_cruisePoint + 1) % 4;
    Push(Flat(point) - Flat(boat));
}

// --- the frame --------------------------------------------------------------------------------------------

void Autopilot::BeforeFrame() {
    if (!_view.IsBound()) {
        Bind();
        if (!_view.IsBound()) return;  // not in the gameplay scene yet
    }
    _view.Refresh();
    if (_view.ChainFinished() || _view.ChangingSeat()) return Lift();
    if (_view.CameraShowing()) {  // the stick is hidden while the camera shows a goal
        _errand = "the camera to show the next goal";
        return Lift();
    }
    if (_view.CurrentQuest().completed && Now() - _clickedAt >= ClickSeconds) return Claim();  // at sea too
    if (_view.Driving()) {
        if (_view.BoatAtStop() && _returning) return Lift();  // getting out
        return Sail();
    }
    _returning = false;
    _areaReachedAt = -1;
    _tripArea = -1;
    const Goal goal = ChooseWalkingGoal();
    switch (goal.place) {
        case Place::Spot:
            _errand = _view.Money() >= _view.UnlockSpots()[goal.index].price - _view.UnlockSpots()[goal.index].paid
                          ? "the player to reach the unlock spot it can pay"
                          : "money to pay the unlock spot";
            break;
        case Place::Desk: _errand = "the customers at the cash desk to pay"; break;
        case Place::Pile: _errand = "the money pile to be picked up"; break;
        case Place::Shelf: _errand = "the shelf to be stocked"; break;
        case Place::Receiver: _errand = "fish to be handed in at a station"; break;
        case Place::Giver: _errand = "products to take from a station"; break;
        case Place::Coast: _errand = "fish to take from the coast"; break;
        case Place::Boarding: _errand = "the boat to board"; break;
        case Place::Upgrade: _errand = "the upgrade place"; break;
        case Place::None: _errand = _view.CurrentQuest().goal == QuestGoal::None ? "the next quest" : "money to earn"; break;
    }
    if (goal.place == Place::Upgrade && _view.AtUpgradePlace()) return ClickUpgrade();
    Walk(goal);
}

// Clicks the first interactable button named `name` that the last frame drew and that nothing
// covers, the way a pointer clicks where it sees a button; false when there is none.
bool Autopilot::PressDrawnButton(const char* name) {
    for (const ClickTarget& drawn : ClickTargets::Current().Controls()) {
        const auto* button = dynamic_cast<const Button*>(drawn.control.Get());
        if (!button || !button->Interactable() || button->GetGameObject().Name() != name) continue;
        const Vector2 centre = (drawn.min + drawn.max) * 0.5f;
        if (ClickTargets::Current().ControlAt(centre) == button) {
            Input::State().Click(centre);  // a click, as a player's: the tape records it
            return true;
        }
    }
    return false;
}

// The buy button of the menu row labelled `label`, pressed where it was drawn; false when it is not
// drawn or not interactable.
bool Autopilot::PressBuyOf(const std::string& label) {
    for (const ClickTarget& drawn : ClickTargets::Current().Controls()) {
        const auto* button = dynamic_cast<const Button*>(drawn.control.Get());
        if (!button || !button->Interactable() || button->GetGameObject().Name() != "Buy") continue;
        const Transform* row = button->GetTransform().Parent();
        const Transform* labelObject = row ? row->Find("Label") : nullptr;
        const Text* text = labelObject ? labelObject->GetGameObject().GetComponent<Text>() : nullptr;
        if (!text || text->GetText() != label) continue;
        const Vector2 centre = (drawn.min + drawn.max) * 0.5f;
        if (ClickTargets::Current().ControlAt(centre) != button) return false;
        Input::State().Click(centre);
        return true;
    }
    return false;
}

// Centred at the upgrade place with its menu open: presses a buy button the menu drew as
// interactable (one press per ClickSeconds).
void Autopilot::ClickUpgrade() {
    Lift();
    _goal = {Place::Upgrade, *_view.UpgradePlace(), 0};
    const double now = Now();
    if (now - _clickedAt < ClickSeconds) return;
    _clickedAt = now;
    // Greedy buys whatever is affordable; otherwise the wanted upgrade's row.
    const int wanted = _settings.style == AutopilotStyle::Greedy ? -1 : WantedUpgrade(!SpendingQuest());
    const bool pressed = wanted >= 0 ? PressBuyOf(_view.UpgradeOffers()[wanted].label) : PressDrawnButton("Buy");
    if (!pressed) _upgradeRefusedAt = _view.Money();  // nothing affordable: earn more first
}

// A finished quest that waits to be claimed: the panel's claim button is pressed where it was drawn
// (one press per ClickSeconds, the panel shows it after its animation), walking or at sea; the
// stick is held for that frame as it was.
void Autopilot::Claim() {
    _errand = "the quest's claim button";
    _clickedAt = Now();
    PressDrawnButton("Claim");
}

void Autopilot::AfterFrame() {
    if (!_view.IsBound()) return;
    _view.Refresh();
    TrackNeeds();
    const double now = Now();
    const int index = _view.QuestIndex();
    const float progress = _view.CurrentQuest().progress;
    // Money keeps coming in while a catch quest asks for a kind no open area holds: that is no progress.
    const QuestView& quest = _view.CurrentQuest();
    const bool uncatchable = quest.goal == QuestGoal::CatchFish && quest.fishKind && !_view.CanCatch(quest.fishKind);
    if (uncatchable) _errand = "a fishing area with the kind the quest asks for";
    if (index != _seenQuestIndex || progress != _seenProgress || (!uncatchable && _view.Money() != _seenMoney)) {
        _seenQuestIndex = index;
        _seenProgress = progress;
        _seenMoney = _view.Money();
        _progressAt = now;
    }
    _stalled = !_view.ChainFinished() && now - _progressAt > _settings.stallSeconds;
}

// --- texts -----------------------------------------------------------------------------------------------

std::string Autopilot::WaitText() const {
    const QuestView& quest = _view.CurrentQuest();
    const double waited = Now() - _progressAt;
    if (!quest.quest)
        return fmt::format("between quests {} and {} of {}, waited {:.0f} s for {}", _view.QuestIndex(),
                           _view.QuestIndex() + 1, _view.QuestCount(), waited, _errand);
    return fmt::format("quest \"{}\" ({}, {} of {}, progress {:.0f}%) waited {:.0f} s for {}", quest.id, quest.kind,
                       _view.QuestIndex() + 1, _view.QuestCount(), quest.progress * 100, waited, _errand);
}

std::string Autopilot::ProgressLine() const {
    const QuestView& quest = _view.CurrentQuest();
    const std::string questText = _view.ChainFinished() ? std::string("finished")
                                  : quest.quest ? fmt::format("{}/{} {}", _view.QuestIndex() + 1, _view.QuestCount(), quest.id)
                                                : fmt::format("{}/{} (next)", _view.QuestIndex() + 1, _view.QuestCount());
    return fmt::format("{:>6}  quest {}  money {}  level {}", Clock(Now()), questText, _view.Money(), _view.Level());
}

}  // namespace seaside::app
