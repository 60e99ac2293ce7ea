#pragma once
// GameStateView: a read-only view of the running game for whoever plays it from outside (the
// headless runner's autopilot, its restart checks). It finds the gameplay scene's parts once
// (Bind) and reads their state on demand (Refresh); it never changes the game.
//
// What it shows:
//   - the quest chain: index, length, finished, and the current quest (id, kind, goal, progress,
//     the unlockable it asks for, the world position its pointer marks);
//   - the player: feet position, money, carried products and the stack's capacity, walking or
//     driving;
//   - the boat: position, catch and capacity, whether it rests at a stop, the stop's boarding point;
//   - unlock spots (position, size, price, paid so far, shown, unlocked, what they unlock), money
//     piles, the coast, processing stations, shelves, fishing areas and the upgrade place;
//   - the cash desk: where a carrier stands to serve (its staff zone), the customers queued to pay,
//     and whether someone else (an assistant) serves there already.
//
// Refresh() allocates nothing: the lists are sized by Bind and only their values change. The
// component handles are Refs, so a part destroyed since Bind reads as gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace seaside {

class Car;
class CoastFishPicker;
class MoneyStack;
class Driver;
class FastUpgradePlaceListener;
class UI_StatUpgradeMenu;
class FishSpawner;
class FishStack_Multi;
class FishType;
class Gun;
class GameObject;
class MoneyCollector;
class ProcessingStation;
class QuestBase;
class QuestSystem;
class Queue_Customer;
class Resource;
class Scene;
class Shelf;
class Staff;

// What the current quest asks for, by kind.
enum class QuestGoal {
    None,            // no quest running (between two quests, or the chain is finished)
    CollectResource, // a resource's balance has to grow (money from piles and customers)
    ConsumeResource, // a resource has to be spent (unlock spots, upgrades)
    PayIntoSpot,     // money has to be paid into one unlock spot (the one its pointer marks)
    Unlock,          // an object has to be unlocked
    CatchFish,       // fish have to be caught with the boat
    PutOnStack,      // objects have to land on a stack (stations, shelves)
    ServeCustomers,  // customers have to be served at the cash desk
    Other,           // a kind this view does not know
};

struct QuestView {
    QuestGoal goal = QuestGoal::None;
    const QuestBase* quest = nullptr;
    std::string id;
    std::string kind;          // the quest's registered type name
    std::string unlockableId;  // Unlock: the object asked for
    const FishType* fishKind = nullptr;  // CatchFish: the kind to catch
    float progress = 0;        // 1 = done
    bool completed = false;
    std::optional<Vector3> target;  // where its pointer points, if anywhere
};

struct UnlockSpotView {
    std::string unlockableId;  // what paying the spot unlocks
    Vector3 position{0, 0, 0};
    Vector2 halfSize{1, 1};    // of its trigger, on the ground
    int price = 0;
    int paid = 0;
    bool shown = false;     // active in the hierarchy: it can be paid into
    bool unlocked = false;  // its unlockable is unlocked
};

struct MoneyPileView {
    Vector3 position{0, 0, 0};
    int banknotes = 0;
    bool shown = false;
};

struct StationView {
    std::string name;
    Vector3 receiverPoint{0, 0, 0};  // where a carrier hands fish in
    Vector3 giverPoint{0, 0, 0};     // where a carrier takes products
    const FishType* output = nullptr;
    int waitingInput = 0;  // fish handed in, not yet converted
    int inputCapacity = 0;
    int readyOutput = 0;   // products waiting at the giver
    bool open = false;
};

struct ShelfView {
    std::string name;
    Vector3 staffPoint{0, 0, 0};  // where a carrier stocks it
    // Where its customers stand (its child "CustomerArea", on the ground): they can pin a walker
    // against the shelf. A zero size when it has none.
    Vector2 customerAreaCentre{0, 0};
    Vector2 customerAreaHalfSize{0, 0};
    const FishType* type = nullptr;
    int stocked = 0;
    int capacity = 0;
    bool open = false;
};

// A stat the upgrade menu sells: its row's label and the price of its next level.
struct UpgradeOfferView {
    std::string label;
    int price = -1;  // -1: at its last level
};

struct FishingAreaView {
    std::string name;
    Vector3 centre{0, 0, 0};
    const FishType* kind = nullptr;
    int fish = 0;
    bool open = false;
};

class GameStateView {
public:
    // Finds the parts in the active scene (the gameplay scene). Call again for a new world.
    void Bind();
    // True once Bind found the quest system and the player, and both are still there.
    bool IsBound() const;
    // Reads every value anew. Allocates nothing once the quest texts have been read.
    void Refresh();

    // The quest chain.
    int QuestIndex() const { return _questIndex; }
    int QuestCount() const { return _questCount; }
    bool ChainFinished() const { return _chainFinished; }
    const QuestView& CurrentQuest() const { return _quest; }

    // The player.
    Vector3 PlayerPosition() const { return _playerPosition; }  // the feet, on the ground
    int Money() const { return _money; }
    int Level() const { return _level; }  // the experience level, from 1
    int CarriedCount() const { return _carried; }
    int CarryCapacity() const { return _carryCapacity; }
    // The carried product of the given kind, if the player holds any.
    bool Carries(const FishType* type) const;
    // A kind the player carries (the bottom one), or nullptr.
    const FishType* CarriedKind() const;
    bool Driving() const { return _driving; }
    // Getting in or out of the boat: neither walking nor steering yet.
    bool ChangingSeat() const { return _changingSeat; }

    // The boat.
    bool HasBoat() const { return _hasBoat; }
    Vector3 BoatPosition() const { return _boatPosition; }
    int BoatCatch() const { return _boatCatch; }
    int BoatCapacity() const { return _boatCapacity; }
    bool BoatAtStop() const { return _boatAtStop; }
    // The boat's gun holds a fish in its sight (its catch bar fills) or has a net out.
    bool GunAiming() const { return _gunAiming; }
    Vector3 BoardingPoint() const { return _boardingPoint; }  // on land, where a walker gets in
    Vector3 StopPoint() const { return _stopPoint; }          // on the water, where the boat lands

    // The places.
    const std::vector<UnlockSpotView>& UnlockSpots() const { return _spots; }
    const std::vector<MoneyPileView>& MoneyPiles() const { return _piles; }
    const std::vector<StationView>& Stations() const { return _stations; }
    const std::vector<ShelfView>& Shelves() const { return _shelves; }
    const std::vector<FishingAreaView>& FishingAreas() const { return _areas; }
    bool HasCoast() const { return _hasCoast; }
    Vector3 CoastPoint() const { return _coastPoint; }
    int CoastFish() const { return _coastFish; }
    std::optional<Vector3> UpgradePlace() const { return _upgradePlace; }
    Vector2 UpgradePlaceHalfSize() const { return _upgradeHalfSize; }
    Vector2 BoardingHalfSize() const { return _boardingHalfSize; }
    bool AtUpgradePlace() const { return _atUpgradePlace; }
    // Whether the upgrade menu's next level of some stat is affordable now.
    bool CanAffordAnUpgrade() const { return _canAffordUpgrade; }
    // Every stat the menu sells, in the menu's order.
    const std::vector<UpgradeOfferView>& UpgradeOffers() const { return _offers; }
    // Carriers at work besides the player: the hired assistants (their Staff objects, active).
    int AssistantsAtWork() const { return _assistantsAtWork; }
    // The upgrade menu, for reading which levels were bought (none without a menu).
    const UI_StatUpgradeMenu* UpgradeMenu() const { return _upgradeMenu.Get(); }

    // The cash desk.
    bool HasCashDesk() const { return _hasCashDesk; }
    Vector3 CashDeskPoint() const { return _cashDeskPoint; }  // the centre of its staff zone
    int CustomersWaiting() const { return _customersWaiting; }  // queued to pay
    bool CashDeskServedByOthers() const { return _cashDeskServedByOthers; }
    // The ground rectangle its queue lines up in (centre, half size): customers stand there.
    Vector2 CashDeskQueueCentre() const { return _queueCentre; }
    Vector2 CashDeskQueueHalfSize() const { return _queueHalfSize; }

    // The attention camera shows a goal: the joystick is hidden until it gives the view back.
    bool CameraShowing() const;
    // Whether some open fishing area holds fish of this kind.
    bool CanCatch(const FishType* kind) const;
    // Whether the open station at index (in Stations()) takes fish of this kind.
    bool StationAccepts(std::size_t index, const FishType* type) const;
    // The unlock spot that unlocks id, or nullptr.
    const UnlockSpotView* SpotUnlocking(const std::string& id) const;
    // Whether the unlockable id is unlocked (false without the manager).
    static bool IsUnlocked(const std::string& id);

private:
    void RefreshQuest();
    void RefreshPlayer();
    void RefreshBoat();
    void RefreshPlaces();
    void RefreshCashDesk();

    Ref<QuestSystem> _questSystem;
    Ref<Staff> _staff;
    Ref<Driver> _driver;
    Ref<GameObject> _player;
    Resource* _moneyResource = nullptr;  // a data asset: lives as long as the app
    Ref<Car> _boat;
    Ref<FishStack_Multi> _boatStack;
    Ref<Gun> _boatGun;
    bool _gunAiming = false;
    Ref<CoastFishPicker> _coast;
    Ref<FastUpgradePlaceListener> _upgrade;
    Ref<UI_StatUpgradeMenu> _upgradeMenu;
    bool _canAffordUpgrade = false;
    Ref<Queue_Customer> _cashDesk;
    std::vector<Ref<MoneyCollector>> _spotCollectors;
    std::vector<Ref<MoneyStack>> _pileStacks;
    std::vector<Ref<ProcessingStation>> _stationParts;
    std::vector<Ref<Shelf>> _shelfParts;
    std::vector<Ref<FishSpawner>> _areaParts;
    std::vector<Ref<Staff>> _carriers;  // every Staff but the player's
    int _assistantsAtWork = 0;

    const QuestBase* _questSeen = nullptr;
    int _questIndex = 0;
    int _questCount = 0;
    bool _chainFinished = false;
    QuestView _quest;
    Vector3 _playerPosition{0, 0, 0};
    int _money = 0;
    int _level = 1;
    Vector2 _upgradeHalfSize{0, 0};
    Vector2 _boardingHalfSize{0, 0};
    int _carried = 0;
    int _carryCapacity = 0;
    bool _driving = false;
    bool _changingSeat = false;
    bool _hasBoat = false;
    Vector3 _boatPosition{0, 0, 0};
    int _boatCatch = 0;
    int _boatCapacity = 0;
    bool _boatAtStop = false;
    Vector3 _boardingPoint{0, 0, 0};
    Vector3 _stopPoint{0, 0, 0};
    bool _hasCoast = false;
    Vector3 _coastPoint{0, 0, 0};
    int _coastFish = 0;
    std::optional<Vector3> _upgradePlace;
    bool _atUpgradePlace = false;
    bool _hasCashDesk = false;
    Vector3 _cashDeskPoint{0, 0, 0};
    int _customersWaiting = 0;
    Vector2 _queueCentre{0, 0};
    Vector2 _queueHalfSize{0, 0};
    bool _cashDeskServedByOthers = false;
    std::vector<UnlockSpotView> _spots;
    std::vector<MoneyPileView> _piles;
    std::vector<StationView> _stations;
    std::vector<ShelfView> _shelves;
    std::vector<FishingAreaView> _areas;
    std::vector<UpgradeOfferView> _offers;
};

}  // namespace seaside
