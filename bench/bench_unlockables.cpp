// Unlock propagation through 10,000-node unlock graphs: one direct unlock that reaches every node.
// Each iteration rebuilds the graph outside the timed region (unlocks are permanent), then times the
// one unlock. Reported: ns per node reached (every live object the unlock completes, each with one
// listener on its unlock event) and heap allocations made by the unlock (allocs/unlock, must be 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/unlockable_graph.h"
#include "game/economy/unlockable_manager.h"

using namespace seaside;

namespace {

constexpr int NodeCount = 10000;

UnlockableDataObject Entry(std::string id, std::vector<std::vector<std::string>> groups = {}) {
    UnlockableDataObject entry;
    entry.Id = std::move(id);
    for (auto& ids : groups) entry.Dependencies.push_back({std::move(ids)});
    return entry;
}

std::string Id(int layer, int index) {
    return "node_" + std::to_string(layer) + "_" + std::to_string(index);
}

// 100 layers of 100 nodes after a root; a node of layer k waits for two nodes of layer k-1, or for a
// third one: [[a, b], [c]]. Entries are listed deepest layer first, so wiring order never helps.
std::vector<UnlockableDataObject> Layered() {
    constexpr int Width = 100;
    constexpr int Layers = NodeCount / Width;
    std::vector<UnlockableDataObject> entries;
    for (int layer = Layers - 1; layer >= 0; --layer)
        for (int i = 0; i < Width; ++i) {
            if (layer == 0) {
                entries.push_back(Entry(Id(0, i), {{"root"}}));
                continue;
            }
            entries.push_back(Entry(Id(layer, i), {{Id(layer - 1, i), Id(layer - 1, (i + 1) % Width)},
                                                   {Id(layer - 1, (i + 7) % Width)}}));
        }
    entries.push_back(Entry("root"));
    return entries;
}

// One chain root -> 1 -> 2 -> ... -> 9,999, listed in reverse.
std::vector<UnlockableDataObject> Chain() {
    std::vector<UnlockableDataObject> entries;
    for (int i = NodeCount - 1; i >= 1; --i)
        entries.push_back(Entry(Id(0, i), {{i == 1 ? "root" : Id(0, i - 1)}}));
    entries.push_back(Entry("root"));
    return entries;
}

// Every node waits for the root alone.
std::vector<UnlockableDataObject> Fan() {
    std::vector<UnlockableDataObject> entries{Entry("root")};
    for (int i = 1; i < NodeCount; ++i) entries.push_back(Entry(Id(0, i), {{"root"}}));
    return entries;
}

struct Listener {
    int calls = 0;
    void OnUnlocked() { ++calls; }
};

void ReportPerNode(benchmark::State& state, std::uint64_t allocations, std::int64_t nodesReached) {
    state.counters["nodes"] = static_cast<double>(nodesReached) / static_cast<double>(state.iterations());
    state.counters["ns/node"] = benchmark::Counter(static_cast<double>(nodesReached),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/unlock"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// The graph alone: propagation, states and unlock events.
template <std::vector<UnlockableDataObject> (*Shape)()>
void BM_GraphUnlock(benchmark::State& state) {
    const std::vector<UnlockableDataObject> entries = Shape();
    std::vector<Listener> listeners(entries.size());
    std::uint64_t allocations = 0;
    std::int64_t reached = 0;
    auto graph = std::make_unique<UnlockableGraph>();
    for (auto _ : state) {
        state.PauseTiming();
        graph = std::make_unique<UnlockableGraph>();  // the old graph goes here, outside the timing
        graph->Build(entries, [](const UnlockableDataObject&) { return false; });
        for (std::size_t i = 0; i < listeners.size(); ++i)
            graph->Find(entries[i].Id)->UnlockEvent.Subscribe(&listeners[i], &Listener::OnUnlocked);
        UnlockableLiveObject& root = *graph->Find("root");
        state.ResumeTiming();

        const std::uint64_t before = bench::AllocationCount();
        graph->Unlock(root);
        allocations += bench::AllocationCount() - before;

        state.PauseTiming();
        for (const UnlockableLiveObject& object : graph->LiveObjects()) reached += object.Unlocked() ? 1 : 0;
        state.ResumeTiming();
    }
    ReportPerNode(state, allocations, reached);
}
BENCHMARK(BM_GraphUnlock<Layered>)
    ->Name("BM_GraphUnlock/layered_100x100")
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphUnlock<Chain>)
    ->Name("BM_GraphUnlock/chain_10000")
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphUnlock<Fan>)
    ->Name("BM_GraphUnlock/fan_10000")
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// Through the manager, as game code calls it: id lookup, propagation, events, ObjectUnlocked.
void BM_ManagerUnlockObject(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    UnlockableDatabase database;
    database.SetUnlockables(Layered());
    std::vector<Listener> listeners(database.Unlockables().size());
    const std::string rootId = "root";
    std::uint64_t allocations = 0;
    std::int64_t reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Application::Reset();
        SceneManager::CreateScene("bench", [&](Scene&) {
            GameObject::Create("manager")->AddComponent<UnlockableManager>()->SetUnlockableDatabase(
                &database);
            return true;
        });
        UnlockableManager& unlockables = *UnlockableManager::Instance();
        for (std::size_t i = 0; i < listeners.size(); ++i)
            unlockables.SubscribeToUnlockEvent(database.Unlockables()[i].Id, &listeners[i],
                                               &Listener::OnUnlocked);
        state.ResumeTiming();

        const std::uint64_t before = bench::AllocationCount();
        unlockables.UnlockObject(rootId);
        allocations += bench::AllocationCount() - before;

        state.PauseTiming();
        for (const UnlockableLiveObject& object : unlockables.LiveObjects())
            reached += object.Unlocked() ? 1 : 0;
        state.ResumeTiming();
    }
    Application::Reset();
    ReportPerNode(state, allocations, reached);
}
BENCHMARK(BM_ManagerUnlockObject)
    ->Name("BM_ManagerUnlockObject/layered_100x100")
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
