// Loading a saved pile of banknotes, as the cash desk's pile comes back after a long session.
// - LoadSavedPile/<n>: a save holding one pile of n banknotes is read at start-up (outside the timed
//   region); timed is the gameplay scene's creation and its first frame, in which the pile's save
//   handler takes n banknotes from the money pool (its _maxSize raised to n) and stacks them. The
//   banknotes carry a box renderer and a switched-off trail as the level's do, so the renderers'
//   live lists are part of the cost. Reported: time per launch, per banknote, and heap allocations.
//   Linear loading shows as the same time per banknote at 100k and 200k.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "temp_data_directory.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweening.h"
#include "game/carry/money_stack_save_handler.h"
#include "game/carry/money_stacks.h"
#include "game/persistence/game_database.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"

using namespace seaside;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr const char* PileKey = "cashDeskMoney";

// The persistent objects of the start scene, run to their first frame (the save is read).
void CreatePersistence() {
    Tweening::KillAll();
    Application::Reset();
    Tweening::SetCapacity(4096, 2048);
    SceneManager::CreateScene("start", [](Scene&) {
        GameObject* root = GameObject::Create("Persistent");
        Registry::SetField(*root->AddComponent<InternalSaveHandler>(), "_dbVersionCode", std::string("1"));
        root->AddComponent<SaveManager>();
        root->AddComponent<GameDatabase>();
        return true;
    });
    Application::StepFrame(FrameTime);
}

// The money pool (banknotes shaped as the level's) and the pile that loads itself from the save.
void CreateGameplay(int maxSize) {
    SceneManager::CreateScene("gameplay", [maxSize](Scene&) {
        GameObject* poolObject = GameObject::Create("MoneyPool");
        poolObject->SetActive(false);
        GameObject* banknote = GameObject::Create("Banknote", &poolObject->GetTransform());
        banknote->SetActive(false);
        banknote->AddComponent<MoneyObject>()->SetValue(10);
        banknote->AddComponent<TrailRenderer>()->SetEnabled(false);
        banknote->AddComponent<ShapeRenderer>();
        auto* pool = poolObject->AddComponent<MoneyObjectPool>();
        pool->SetTemplate(banknote->GetComponent<MoneyObject>());
        pool->SetMaxSize(maxSize);
        poolObject->SetActive(true);
        GameObject* desk = GameObject::Create("CashDeskPile");
        desk->AddComponent<MoneyStack>();
        desk->AddComponent<MoneyStackSaveHandler>()->SetSaveKey(PileKey);
        return true;
    });
    Application::StepFrame(FrameTime);
}

void LoadSavedPile(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int banknotes = static_cast<int>(state.range(0));
    bench::TempDataDirectory directory;
    CreatePersistence();
    InternalSaveHandler::Upload(PileKey, std::vector<int>(static_cast<std::size_t>(banknotes), 10));
    SaveManager::ForceSave();
    InternalSaveHandler::WaitForBackgroundWrite();

    int loaded = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CreatePersistence();
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        CreateGameplay(banknotes);
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        loaded = 0;
        for (MoneyStack* pile : FindObjectsOfType<MoneyStack>()) loaded += pile->ObjectCount();
        state.ResumeTiming();
    }
    if (loaded != banknotes) state.SkipWithError("the pile did not come back whole");
    state.counters["per_banknote"] = benchmark::Counter(static_cast<double>(banknotes) * state.iterations(),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/iter"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Tweening::KillAll();
}
BENCHMARK(LoadSavedPile)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
