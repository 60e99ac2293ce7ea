/*
 * Locates the player, the boat, the quest system and the places of the active scene, and copies
 * their state into plain structs that callers read through getters. Bind starts from an empty
 * view, searches the scene, sizes the lists and ends with a first Refresh; later Refresh calls
 * re-read the values through the stored handles. The lists of spots, piles, stations, shelves and
 * areas each run parallel to a list of handles, so index i means the same object in both and
 * neither may be reordered or resized alone. The lookups at the end answer partly from the last
 * Refresh and partly from the live components.
 */
#include "game/state_view/game_state_view.h"

#include "game/fishing/gun.h"

#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "game/carry/money_stacks.h"
#include "game/customers/queue_customer.h"
#include "game/economy/ui_stat_upgrade_menu.h"
#include "game/economy/fast_upgrade_place_listener.h"
#include "game/economy/money_source.h"
#include "game/framework/resource.h"
#include "game/economy/resource_collector_object_unlocker.h"
#include "game/economy/unlockable_manager.h"
#include "game/economy/xp_manager.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"
#include "game/fishing/vehicles/car.h"
#include "game/fishing/vehicles/car_progress_trigger.h"
#include "game/fishing/vehicles/car_stop.h"
#include "game/fishing/vehicles/driver.h"
#include "game/guidance/attention/attention_camera.h"
#include "game/guidance/quest_kinds/quest_stack_counter.h"
#include "game/guidance/quests/quest_base.h"
#include "game/guidance/quests/quest_collect_or_consume_resource.h"
#include "game/guidance/quests/quest_system.h"
#include "game/guidance/quests/quest_unlock_object.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/processing_station.h"
#include "game/stations/shelf.h"
#include "game/stations/staff.h"
#include "game/stations/station_giver.h"
#include "game/stations/station_receiver.h"

namespace seaside {
namespace {

// The player stands this far above its feet (the character's centre).
constexpr float PlayerCentreHeight = 1.0f;
// The queue's rectangle covers this many places, widened by a customer's body.
constexpr int QueuePlacesShown = 12;
constexpr float QueueMargin = 0.6f;

// The goal of a quest kind, by its registered name (kinds that count fishing, stacking and serving
// are told apart by name, so the view needs nothing of their types).
QuestGoal GoalOf(const QuestBase& quest) {
    // The resource quest is tested by type because its goal depends on a value inside it: one
    // class yields either ConsumeResource or CollectResource.
    if (const auto* resource = dynamic_cast<const Quest_CollectOrConsumeResource*>(&quest))
        return resource->QuestType() == ResourceQuestType::Consume ? QuestGoal::ConsumeResource
                                                                   : QuestGoal::CollectResource;
    if (dynamic_cast<const Quest_UnlockObject*>(&quest)) return QuestGoal::Unlock;
    // These strings must equal the registered type names exactly. A kind registered under another
    // name falls through to Other without any error.
    const std::string& kind = quest.GetType().name;
    if (kind == "Quest_PayIntoSpot") return QuestGoal::PayIntoSpot;
    if (kind == "Quest_FishTypeCatch") return QuestGoal::CatchFish;
    if (kind == "Quest_PutFishOnStack") return QuestGoal::PutOnStack;
    if (kind == "Quest_CustomerServeCounter") return QuestGoal::ServeCustomers;
    return QuestGoal::Other;
}

// Where a carrier stands to use a place: its assistant point when it has one (inside the place's
// trigger), else the place itself.
Vector3 CarrierPoint(const Transform* assistantPoint, const Component& place) {
    return assistantPoint ? assistantPoint->Position() : place.GetTransform().Position();
}

// Drops the height so that points taken from objects at different heights can be compared by their
// x and z alone.
Vector3 OnGround(Vector3 p) {
    p.y = 0;
    return p;
}

// Half the ground extent of an object's box collider (its trigger), zero without one.
Vector2 GroundHalfSize(const GameObject& object) {
    // The collider's size is in the object's own units, so it is multiplied by the world scale
    // before halving. A box of 4 by 2 (x by z) under a scale of 1.5 gives a half size of 3 by 1.5.
    const auto* box = object.GetComponent<BoxCollider>();
    if (!box) return {0, 0};
    const Vector3 scale = object.GetTransform().LossyScale();
    return Vector2{box->Size().x * scale.x, box->Size().z * scale.z} * 0.5f;
}

// Gathers at most one T per scene object, in the order of scene.Objects(). That order fixes the
// indices that the view lists share with their handles.
template <class T>
void Collect(const Scene& scene, std::vector<Ref<T>>& out) {
    out.clear();
    for (const auto& object : scene.Objects())
        if (T* component = object->GetComponent<T>()) out.emplace_back(component);
}

// Returns the T of the first object in scene order that has one, or nullptr. With several in the
// scene the later ones are ignored, so the scene's order decides which one the view follows.
template <class T>
T* FindFirst(const Scene& scene) {
    for (const auto& object : scene.Objects())
        if (T* component = object->GetComponent<T>()) return component;
    return nullptr;
}

}  // namespace

// --- binding ------------------------------------------------------------------------------------

void GameStateView::Bind() {
    *this = GameStateView();
    // The reset above has already dropped the old handles, lists and remembered quest. Without an
    // active scene the view therefore stays at its defaults and IsBound answers false.
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) return;
    _questSystem = QuestSystem::Instance();
    for (const auto& object : scene->Objects()) {
        // The player is the carrier that also drives.
        Staff* staff = object->GetComponent<Staff>();
        Driver* driver = object->GetComponent<Driver>();
        // Other carriers have a Staff but no Driver, so both are required. The loop runs on after
        // a match, which means that the last object with both would become the player.
        if (staff && driver) {
            _staff = staff;
            _driver = driver;
            _player = object.get();
            if (auto* source = object->GetComponentInChildren<MoneySource>(true)) _moneyResource = source->GetResource();
        }
    }
    _boat = FindFirst<Car>(*scene);
    // The stack and the gun are searched below the boat, so they belong to this boat and not to
    // some other object that carries one.
    if (Car* boat = _boat.Get()) {
        _boatStack = boat->GetComponentInChildren<FishStack_Multi>(true);
        _boatGun = boat->GetComponentInChildren<Gun>(true);
    }
    if (auto* boarding = FindFirst<CarProgressTrigger>(*scene)) {
        _boardingPoint = OnGround(boarding->GetTransform().Position());
        _boardingHalfSize = GroundHalfSize(boarding->GetGameObject());
    }
    // The stop's align position wins over the stop's own position when it is set.
    if (auto* stop = FindFirst<CarStop>(*scene))
        _stopPoint = OnGround(stop->AlignPosition() ? stop->AlignPosition()->Position() : stop->GetTransform().Position());
    _coast = FindFirst<CoastFishPicker>(*scene);
    _upgrade = FindFirst<FastUpgradePlaceListener>(*scene);
    _upgradeMenu = FindFirst<UI_StatUpgradeMenu>(*scene);
    // The rows are created here with their labels and the price -1. RefreshPlaces later overwrites
    // only the prices, matching rows by their position in the menu's order.
    if (const UI_StatUpgradeMenu* menu = _upgradeMenu.Get())
        menu->ForEachOffer([&](const std::string& label, int) { _offers.push_back({label, -1}); });
    if (_upgrade) _upgradeHalfSize = GroundHalfSize(_upgrade->GetGameObject());
    _cashDesk = FindFirst<Queue_Customer>(*scene);
    if (const Queue_Customer* desk = _cashDesk.Get()) {
        // The places from the front to where a long queue bunches up at the path's start.
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        // Grows a box around the places, starting from inverted extremes so that the first place
        // sets both corners. Places at x = 2 with z from 1 to 12 give the centre (2, 6.5) and,
        // with the 0.6 margin, the half size (0.6, 6.1).
        for (int i = 0; i < QueuePlacesShown; ++i) {
            const Vector3 p = desk->GetActorPositionByIndex(i);
            low = glm::min(low, Vector2{p.x, p.z});
            high = glm::max(high, Vector2{p.x, p.z});
        }
        _queueCentre = (low + high) * 0.5f;
        _queueHalfSize = (high - low) * 0.5f + Vector2{QueueMargin, QueueMargin};
    }
    Collect(*scene, _spotCollectors);
    _pileStacks.clear();
    for (const auto& object : scene->Objects())  // a pile is a money stack the player picks up
        if (object->GetComponent<CollectableMoneyStack>())
            if (auto* stack = object->GetComponent<MoneyStack>()) _pileStacks.emplace_back(stack);
    Collect(*scene, _carriers);
    // Takes the player out, so that counting the active carriers gives the assistants alone. This
    // needs _staff, which the scan above has set.
    std::erase_if(_carriers, [&](const Ref<Staff>& carrier) { return carrier.Get() == _staff.Get(); });
    Collect(*scene, _stationParts);
    Collect(*scene, _shelfParts);
    Collect(*scene, _areaParts);

    // From here on each view list gets the length of its handle list. Refresh indexes both with
    // the same i and never resizes them, so this has to come before the Refresh at the end.
    _spots.resize(_spotCollectors.size());
    for (std::size_t i = 0; i < _spots.size(); ++i) {
        MoneyCollector& collector = *_spotCollectors[i].Get();
        // The id is read through the registry by its field name. A collector without an unlocker
        // keeps an empty id, and RefreshPlaces then never reports its spot as unlocked.
        if (auto* unlocker = collector.GetGameObject().GetComponent<ResourceCollectorObjectUnlocker>())
            Registry::GetField(*unlocker, "_unlockableId", _spots[i].unlockableId);
        // A spot's size and position are read only here. Refresh updates its price, payment and
        // flags, but would not notice a spot that moves.
        _spots[i].halfSize = GroundHalfSize(collector.GetGameObject());
        _spots[i].position = OnGround(collector.GetTransform().Position());
    }
    _piles.resize(_pileStacks.size());
    _stations.resize(_stationParts.size());
    // Names are copied once at binding, which spares Refresh the string copies.
    for (std::size_t i = 0; i < _stations.size(); ++i) _stations[i].name = _stationParts[i]->GetGameObject().Name();
    _shelves.resize(_shelfParts.size());
    for (std::size_t i = 0; i < _shelves.size(); ++i) _shelves[i].name = _shelfParts[i]->GetGameObject().Name();
    _areas.resize(_areaParts.size());
    for (std::size_t i = 0; i < _areas.size(); ++i) _areas[i].name = _areaParts[i]->GetGameObject().Name();
    Refresh();
}

// Only the quest system and the player are required. The boat, the coast, the desk and the upgrade
// place are optional and have their own ways of reading as absent.
bool GameStateView::IsBound() const { return _questSystem && _staff && _player; }

void GameStateView::Refresh() {
    // The four steps read different handles and write different fields, apart from the cash desk,
    // which RefreshPlaces handles as its last step.
    RefreshQuest();
    RefreshPlayer();
    RefreshBoat();
    RefreshPlaces();
}

// --- reading --------------------------------------------------------------------------------------

void GameStateView::RefreshQuest() {
    const QuestSystem* system = _questSystem.Get();
    const QuestBase* quest = system ? system->CurrentQuest() : nullptr;
    _questIndex = system ? QuestSystem::QuestIndex() : 0;
    _questCount = system ? static_cast<int>(system->Quests().size()) : 0;
    _chainFinished = system && system->IsFinished();
    // Quests are told apart by address. A change, including one to no quest, first resets the
    // whole view, so an unlockable id or fish kind of the previous quest cannot linger in the next
    // one.
    if (quest != _questSeen) {  // the texts are read once per quest
        _questSeen = quest;
        _quest = QuestView();
        if (quest) {
            _quest.quest = quest;
            _quest.goal = GoalOf(*quest);
            _quest.id = quest->QuestId();
            _quest.kind = quest->GetType().name;
            if (const auto* unlock = dynamic_cast<const Quest_UnlockObject*>(quest)) _quest.unlockableId = unlock->UnlockableId();
            if (const auto* catchQuest = dynamic_cast<const Quest_FishTypeCatch*>(quest))
                _quest.fishKind = catchQuest->TypeToCatch();
        }
    }
    // Without a quest the view has been reset by now, so its goal reads None and it has no target.
    if (!quest) return;
    _quest.progress = quest->GetProgress();
    _quest.completed = quest->IsCompleted();
    // The pointer's target is preferred and the camera's target is the fallback. Both are looked
    // up at every refresh, so a moving target is followed; with neither, the target is empty.
    const Transform* target = quest->AttentionTarget().PointerSettings.TargetTransform.Get();
    if (!target) target = quest->AttentionTarget().CameraSettings.TargetTransform.Get();
    _quest.target = target ? std::optional<Vector3>(OnGround(target->Position())) : std::nullopt;
}

void GameStateView::RefreshPlayer() {
    _money = _moneyResource ? _moneyResource->Amount() : 0;
    const XPManager* xp = XPManager::Instance();
    // The manager counts levels from 0 and the view from 1: index 0 reads as level 1, index 4 as
    // level 5. Without a manager the level is 1.
    _level = xp ? xp->CurrentLevelIndex() + 1 : 1;
    const Staff* staff = _staff.Get();
    const FishStack* stack = staff ? staff->Stack() : nullptr;
    _carried = stack ? stack->ObjectCount() : 0;
    _carryCapacity = staff ? staff->Capacity() : 0;
    const Driver* driver = _driver.Get();
    const GameObject* player = _player.Get();
    _driving = driver && driver->CurrentCar() != nullptr;
    _changingSeat = driver && (driver->IsGettingIn() || driver->IsGettingOut());
    // The transform sits at the character's centre, so a centre at height 1 gives feet at height
    // 0. While the player's object is inactive the last position is kept.
    if (player && player->ActiveInHierarchy()) _playerPosition = player->GetTransform().Position() - Vector3{0, PlayerCentreHeight, 0};
}

void GameStateView::RefreshBoat() {
    const Car* boat = _boat.Get();
    _hasBoat = boat != nullptr;
    // Only _hasBoat is updated when the boat is gone; the other boat values keep their last
    // reading. Callers should ask HasBoat before using them.
    if (!boat) return;
    _boatPosition = OnGround(boat->GetTransform().Position());
    _boatAtStop = boat->CurrentStop() != nullptr;
    const FishStack_Multi* stack = _boatStack.Get();
    _boatCatch = stack ? stack->ObjectCount() : 0;
    _boatCapacity = stack ? stack->Capacity() : 0;
    const Gun* gun = _boatGun.Get();
    // Either condition is enough: fish listed by the gun, or a catch in progress even when that
    // list is empty.
    _gunAiming = gun && (!gun->Fishes().empty() || gun->IsCatching());
}

void GameStateView::RefreshPlaces() {
    for (std::size_t i = 0; i < _spots.size(); ++i) {
        const MoneyCollector* collector = _spotCollectors[i].Get();
        UnlockSpotView& spot = _spots[i];
        // A collector destroyed since Bind keeps its slot, so the indices of the others do not
        // shift. It reads as not shown, with price and payment 0.
        spot.shown = collector && collector->GetGameObject().ActiveInHierarchy();
        spot.price = collector ? collector->NeededValue() : 0;
        spot.paid = collector ? collector->CurrentValue() : 0;
        spot.unlocked = !spot.unlockableId.empty() && IsUnlocked(spot.unlockableId);
    }
    for (std::size_t i = 0; i < _piles.size(); ++i) {
        const MoneyStack* pile = _pileStacks[i].Get();
        _piles[i].shown = pile && pile->GetGameObject().ActiveInHierarchy();
        _piles[i].banknotes = pile ? pile->ObjectCount() : 0;
        // Unlike a spot's, a pile's position is read at every refresh. A destroyed pile keeps its
        // last one and reads as not shown.
        if (pile) _piles[i].position = OnGround(pile->GetTransform().Position());
    }
    for (std::size_t i = 0; i < _stations.size(); ++i) {
        const ProcessingStation* station = _stationParts[i].Get();
        StationView& view = _stations[i];
        // Open also requires a receiver and a giver. The dereferences below rely on this check, so
        // they must stay behind the early continue.
        view.open = station && station->GetGameObject().ActiveInHierarchy() && station->Receiver() && station->Giver();
        // A station that is not open keeps the values of its last open reading, so view.open has
        // to be checked before the others are used. Shelves below work the same way.
        if (!view.open) continue;
        view.output = station->OutputType();
        const StationReceiver& receiver = *station->Receiver();
        const StationGiver& giver = *station->Giver();
        view.receiverPoint = OnGround(CarrierPoint(receiver.AssistantPoint(), receiver));
        view.giverPoint = OnGround(CarrierPoint(giver.AssistantPoint(), giver));
        view.waitingInput = receiver.Stack() ? receiver.Stack()->ObjectCount() : 0;
        view.inputCapacity = receiver.Stack() ? receiver.Stack()->Capacity() : 0;
        view.readyOutput = giver.Stack() ? giver.Stack()->ObjectCount() : 0;
    }
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const Shelf* shelf = _shelfParts[i].Get();
        ShelfView& view = _shelves[i];
        view.open = shelf && shelf->GetGameObject().ActiveInHierarchy();
        if (!view.open) continue;
        view.type = shelf->Type();
        view.staffPoint = OnGround(CarrierPoint(shelf->AssistantPoint(), *shelf));
        // The area is found by its child's name. Without such a child the centre and half size
        // keep their zero defaults.
        if (const Transform* area = shelf->GetTransform().Find("CustomerArea")) {
            view.customerAreaCentre = {area->Position().x, area->Position().z};
            view.customerAreaHalfSize = GroundHalfSize(area->GetGameObject());
        }
        view.stocked = shelf->Stack() ? shelf->Stack()->ObjectCount() : 0;
        view.capacity = shelf->Capacity();
    }
    for (std::size_t i = 0; i < _areas.size(); ++i) {
        const FishSpawner* spawner = _areaParts[i].Get();
        FishingAreaView& view = _areas[i];
        view.open = spawner && spawner->GetGameObject().ActiveInHierarchy() && spawner->IsUnlocked();
        // Only a destroyed spawner is skipped. A locked or inactive area still reports its centre,
        // kind and fish count, with open false.
        if (!spawner) continue;
        view.centre = OnGround(spawner->GetTransform().Position());
        view.kind = spawner->TypeToSpawn();
        view.fish = spawner->CurrentFishCount();
    }
    // Counted from zero at every refresh, because assistants' objects can be switched on after
    // Bind. The player was removed from _carriers there.
    _assistantsAtWork = 0;
    for (const Ref<Staff>& carrier : _carriers)
        if (carrier && carrier->GetGameObject().ActiveInHierarchy()) ++_assistantsAtWork;
    const CoastFishPicker* coast = _coast.Get();
    _hasCoast = coast && coast->GetGameObject().ActiveInHierarchy();
    if (coast) {
        _coastPoint = OnGround(CarrierPoint(coast->AssistantPoint(), *coast));
        _coastFish = coast->Stack() ? coast->Stack()->ObjectCount() : 0;
    }
    const FastUpgradePlaceListener* upgrade = _upgrade.Get();
    _upgradePlace = upgrade && upgrade->GetGameObject().ActiveInHierarchy()
                        ? std::optional<Vector3>(OnGround(upgrade->GetTransform().Position()))
                        : std::nullopt;
    _atUpgradePlace = upgrade && upgrade->PlayerCentered();
    // The flag has to be cleared first, since the callback only ever ORs into it. One affordable
    // stat is enough to make it true, and without a menu it stays false.
    _canAffordUpgrade = false;
    if (const UI_StatUpgradeMenu* menu = _upgradeMenu.Get()) {
        menu->ForEachStat([&](const std::string&, int, bool affordable) { _canAffordUpgrade |= affordable; });
        std::size_t i = 0;
        menu->ForEachOffer([&](const std::string&, int price) {
            // The bound check keeps the list at its bound length: with three rows from Bind, a
            // fourth reported offer is ignored. The menu has to report its offers in the same
            // order as it did in Bind, or prices land on the wrong labels.
            if (i < _offers.size()) _offers[i++].price = price;
        });
    }
    RefreshCashDesk();
}

// The desk serves while a carrier stands in its staff zone (the desk's child "StaffZone").
void GameStateView::RefreshCashDesk() {
    const Queue_Customer* desk = _cashDesk.Get();
    _hasCashDesk = desk && desk->GetGameObject().ActiveInHierarchy();
    // This return also covers a null desk, which the lines below dereference. The point, the count
    // and the served flag then keep their last values, so HasCashDesk comes first for callers.
    if (!_hasCashDesk) return;
    const Transform* zone = desk->GetTransform().Find("StaffZone");
    // The desk's own position stands in when it has no such child.
    _cashDeskPoint = OnGround(zone ? zone->Position() : desk->GetTransform().Position());
    _customersWaiting = desk->WaitingCount();
    // Cleared before the scan, which only sets it. The player alone in the zone leaves it false;
    // the player together with an assistant makes it true.
    _cashDeskServedByOthers = false;
    for (const Ref<Staff>& staff : desk->EnteredStaffs().Items())
        if (staff.Get() && staff.Get() != _staff.Get()) _cashDeskServedByOthers = true;
}

bool GameStateView::Carries(const FishType* type) const {
    const Staff* staff = _staff.Get();
    return staff && type && staff->HasProductOfType(type);
}

const FishType* GameStateView::CarriedKind() const {
    const Staff* staff = _staff.Get();
    const FishStack* stack = staff ? staff->Stack() : nullptr;
    // The count is checked before front() is called below, which needs a non-empty list.
    if (!stack || stack->ObjectCount() == 0) return nullptr;
    const FishObject* bottom = stack->GetObjectList().front().Get();
    return bottom ? bottom->Type() : nullptr;
}

bool GameStateView::StationAccepts(std::size_t index, const FishType* type) const {
    // An index past the end, a destroyed station and a null type all answer false. The accepted
    // types are read from the live station and matched by address.
    const ProcessingStation* station = index < _stationParts.size() ? _stationParts[index].Get() : nullptr;
    if (!station || !type) return false;
    for (const Ref<FishType>& accepted : station->ReceiveTypes())
        if (accepted.Get() == type) return true;
    return false;
}

bool GameStateView::CameraShowing() const { return AttentionCamera::HasAttention(); }

bool GameStateView::CanCatch(const FishType* kind) const {
    // Answers from the last Refresh. Only the open flag and the kind are compared, so an open area
    // counts even while its fish count is 0.
    return std::any_of(_areas.begin(), _areas.end(), [kind](const FishingAreaView& area) { return area.open && area.kind == kind; });
}

// The pointer leads into _spots. Refresh changes the spot's values in place, so the pointer
// survives it, but Bind rebuilds the list and makes it invalid.
const UnlockSpotView* GameStateView::SpotUnlocking(const std::string& id) const {
    for (const UnlockSpotView& spot : _spots)
        if (spot.unlockableId == id) return &spot;
    return nullptr;
}

bool GameStateView::IsUnlocked(const std::string& id) {
    const UnlockableManager* manager = UnlockableManager::Instance();
    return manager && manager->IsObjectUnlocked(id);
}

}  // namespace seaside
