// A busy shop on the real level: 100 customers and 20 assistants, one frame per iteration.
// - BusyShopFrame: the level from content/, started as the game starts it, with every station,
//   shelf and assistant bought. Beside the level's two assistants, 18 copies of its carrier are
//   hired, spread over the four supply jobs (coast to cooking place, coast to canning machine,
//   cooking place to fried-fish shelf, canning machine to canned-fish shelf), so 20 in all. The
//   spawner may keep 100 customers and makes one as soon as a stand point frees; the desk serves
//   one at a time, so the line grows until 100 are in the shop: a few walk in or out, a few stand
//   at the shelves, one pays and the rest queue. The coast is kept stocked with raw fish, as the
//   boat would keep it. Warm-up runs until 100 customers are in and then 60 s more, so every pool
//   and scratch buffer has its working size.
// Reported: time and heap allocations per frame, and what the shop did while measured (customers
// alive, served, products made and delivered, agents walking at the end), which shows it was busy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "temp_data_directory.h"
#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/io/data_directory.h"
#include "engine/io/preference_store.h"
#include "engine/math/random.h"
#include "engine/math/random_stream.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/assistants/assistant_canned_fish_giver_behaviour.h"
#include "game/assistants/assistant_canned_fish_storer_behaviour.h"
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"
#include "game/customers/customer.h"
#include "engine/content/content_loader.h"
#include "game/customers/customer_spawner.h"
#include "game/economy/unlockable_manager.h"
#include "game/fishing/fish_object.h"
#include "game/persistence/internal_save_handler.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/staff.h"

using namespace seaside;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int kCustomers = 100;
constexpr int kHiredCopies = 18;  // with the level's carrier and cashier: 20 assistants
constexpr int kCoastStock = 12;
constexpr float kMoneyDropInterval = 1.0f;  // seconds per banknote paid (the level's is 0.2)

GameObject* Find(const std::string& path) { return SceneManager::ActiveScene()->Find(path); }

template <class T>
T* At(const std::string& path) {
    GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

FishType* Kind(const char* name) { return Content::Load<FishType>(std::string("assets/fishing/kinds/") + name + ".json"); }

// Turns a copy of the fried-fish carrier into another supplier: its own behaviour switched off,
// the job's behaviour added, and the kinds its hands take set for that job.
template <class Behaviour>
Behaviour* Retrain(GameObject& copy, std::vector<Ref<FishType>> picks, std::vector<Ref<FishType>> givesFor) {
    copy.GetComponent<AssistantFriedFishGiverBehaviour>()->SetEnabled(false);
    auto* staff = copy.GetComponent<Staff>();
    staff->SetCanPickTypes(std::move(picks));
    staff->SetCanGiveFor(std::move(givesFor));
    auto* behaviour = copy.AddComponent<Behaviour>();
    Registry::SetField(*behaviour, "_destinationController", Ref<CharacterControllerDestination>(copy.GetComponent<CharacterControllerDestination>()));
    Registry::SetField(*behaviour, "_staff", Ref<Staff>(staff));
    return behaviour;
}

template <class Behaviour>
void FeedFromCoast(Behaviour& behaviour) {
    Registry::SetField(behaviour, "_coast", Ref<CoastFishPicker>(At<CoastFishPicker>("Level/Coast")));
    Registry::SetField(behaviour, "_passiveIncome", Ref<PassiveIncome>(At<PassiveIncome>("Level/PassiveIncomeSpot")));
}

// Hires copies of the level's carrier (still unhired, so the copies start inactive), a quarter of
// them on each supply job.
std::vector<GameObject*> HireCopies() {
    GameObject* carrier = Find("Level/AssistantCarrier");
    std::vector<GameObject*> copies;
    std::vector<Ref<FishType>> raw{Kind("cod"), Kind("mackerel"), Kind("tuna")};
    for (int i = 0; i < kHiredCopies; ++i) {
        const Vector3 home{-8.0f + static_cast<float>(i), 0.0f, 10.0f};
        GameObject* copy = Instantiate(*carrier, home, Quat::Identity, carrier->GetTransform().Parent());
        copy->SetName("AssistantCopy" + std::to_string(i));
        switch (i % 4) {
        case 0: break;  // fried fish: cooking place to its shelf, as the original
        case 1: {
            auto* b = Retrain<AssistantCannedFishGiverBehaviour>(*copy, {Kind("canned_fish")}, {});
            Registry::SetField(*b, "_cannedFishGiver", Ref<CannedFishMaker_Giver>(At<CannedFishMaker_Giver>("Level/CanningMachine/Giver")));
            Registry::SetField(*b, "_shelf", Ref<Shelf>(At<Shelf>("Level/ShelfCannedFish")));
            break;
        }
        case 2: {
            auto* b = Retrain<AssistantRawFishGiverBehaviour>(*copy, raw, {Kind("fried_fish")});
            FeedFromCoast(*b);
            Registry::SetField(*b, "_cookingPlaceReceiver", Ref<CookingPlace_Receiver>(At<CookingPlace_Receiver>("Level/CookingPlace/Receiver")));
            break;
        }
        default: {
            auto* b = Retrain<AssistantCannedFishStorerBehaviour>(*copy, raw, {Kind("canned_fish")});
            FeedFromCoast(*b);
            Registry::SetField(*b, "_cannedFishPlaceReceiver", Ref<CannedFishMaker_Receiver>(At<CannedFishMaker_Receiver>("Level/CanningMachine/Receiver")));
            break;
        }
        }
        copies.push_back(copy);
    }
    return copies;
}

// Raw fish on the coast, as the boat leaves it; fish come from the pool they go back to.
void StockCoast(CoastFishPicker& coast, FishType& kind) {
    FishStack_Multi& stack = *coast.Stack();
    while (stack.ObjectCount() < kCoastStock && !stack.IsFull()) {
        FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
        fish->SetType(&kind);
        fish->GetTransform().SetPosition(coast.GetTransform().Position() + Vector3{0, 0, 3});
        stack.ReceiveObject(fish);
    }
}

struct BusyShop {
    CustomerSpawner* spawner = nullptr;
    CoastFishPicker* coast = nullptr;
    FishType* cod = nullptr;

    void Frame() const {
        StockCoast(*coast, *cod);
        Application::StepFrame(FrameTime);
    }
};

// Opens the content, enters the gameplay scene, buys everything and hires the copies.
bool BuildBusyShop(BusyShop& shop, std::string& error) {
    std::vector<ContentError> errors;
    if (!Content::Open(Content::DefaultDirectory(), errors)) {
        error = ContentErrors::Join(errors);
        return false;
    }
    if (!SceneManager::LoadScene(0)) return error = "the start scene failed to build", false;
    for (int i = 0; i < 3; ++i) Application::StepFrame(FrameTime);
    if (SceneManager::ActiveScene()->Name() != "gameplay") return error = "the gameplay scene did not start", false;

    const std::vector<GameObject*> copies = HireCopies();
    for (const char* id : {"cooking_place", "shelf_fried_fish", "canning_machine", "shelf_canned_fish",
                           "assistant_carrier", "assistant_cashier"})
        UnlockableManager::Instance()->UnlockObject(id);
    for (GameObject* copy : copies) copy->SetActive(true);
    // The hired cashier's post lies outside the desk's staff zone, which would leave the desk
    // unmanned and the line unpaid: the post is put at the zone's centre.
    GameObject* post = Find("Level/AssistantCashier/Post");
    GameObject* zone = Find("Level/CashDesk/StaffZone");
    if (!post || !zone) return error = "the level lacks the cashier's post or the desk's staff zone", false;
    post->GetTransform().SetPosition(zone->GetTransform().Position());

    shop.spawner = At<CustomerSpawner>("CustomerSpawner");
    shop.coast = At<CoastFishPicker>("Level/Coast");
    shop.cod = Kind("cod");
    if (!shop.spawner || !shop.coast || !shop.cod) return error = "the level lacks its spawner, coast or cod", false;
    shop.spawner->SetLimits(kCustomers, 0.05f);
    // Slower payers make the desk the narrowest step (about 11 customers a minute against the
    // stations' 20 or so), so the line grows until the shop holds its 100 customers.
    const GameObject* customer = Content::Loader().PrefabTemplate("prefabs/customers/customer.json", errors);
    if (!customer || !customer->GetComponent<Customer>()) return error = "the customer prefab has no Customer", false;
    Registry::SetField(*customer->GetComponent<Customer>(), "_moneyDropInterval", kMoneyDropInterval);
    return true;
}

// Runs until the shop holds its 100 customers, then a minute more.
bool WarmUp(const BusyShop& shop) {
    constexpr int kMaxFrames = 60 * 600;
    int frame = 0;
    for (; frame < kMaxFrames && shop.spawner->CurrentCount() < kCustomers; ++frame) shop.Frame();
    for (int i = 0; i < 60 * 60; ++i) shop.Frame();
    return frame < kMaxFrames;
}

int AgentsWalking() {
    int walking = 0;
    for (NavMeshAgent* agent : FindObjectsOfType<NavMeshAgent>())
        if (glm::length(agent->Velocity()) > 0.1f) ++walking;
    return walking;
}

void BusyShopFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    Random::InitState(RandomStream::kDefaultSeed);
    bench::TempDataDirectory data;
    BusyShop shop;
    std::string error;
    if (!BuildBusyShop(shop, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!WarmUp(shop)) {
        state.SkipWithError("the shop never filled with customers");
        return;
    }
    const RunStatistics statistics;  // counts the measured frames only
    int fewestCustomers = kCustomers;

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        shop.Frame();
        fewestCustomers = std::min(fewestCustomers, shop.spawner->CurrentCount());
    }
    SEASIDE_COUNT_ALLOCS_END(state);

    const double minutes = static_cast<double>(state.iterations()) * FrameTime / 60.0;
    state.counters["customers (fewest)"] = fewestCustomers;
    state.counters["served/min"] = static_cast<double>(statistics.CustomersServed()) / minutes;
    state.counters["made/min"] = static_cast<double>(statistics.ProductsMade()) / minutes;
    state.counters["delivered/min"] = static_cast<double>(statistics.Deliveries()) / minutes;
    state.counters["walking"] = AgentsWalking();
}
BENCHMARK(BusyShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
