// Upgrade agents reacting to balance changes: 1,000 agents (one per stat, each with a row listening
// to its affordability) wait on one money resource; one iteration is one change of the balance.
// "flip" crosses every agent's next price, so each recomputes and reports; "steady" stays above it,
// so each only recomputes. Both report allocations per iteration (0 expected).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/content/asset_database.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/framework/resource.h"

using namespace seaside;

namespace {

constexpr int AgentCount = 1000;
constexpr int NextPrice = 100;

// A group of 1,000 integer stats, each with levels costing 0 and 100 money, loaded from content
// files like the level's groups.
class ThousandAgents {
public:
    ThousandAgents() {
        Log::SetConsoleEnabled(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-bench-upgrades-XXXXXX").string();
        _directory = mkdtemp(pattern.data()) ? pattern : std::string(".");
        WriteContent();
        _assets = std::make_unique<AssetDatabase>(_directory);
        std::vector<ContentError> errors;
        // A cast of a null or differently typed asset gives null, so the one check below catches
        // both a failed load and a wrong type.
        money = dynamic_cast<Resource*>(_assets->Load("assets/money.json", errors));
        group = dynamic_cast<IntStatUpgradeSystem*>(_assets->Load("assets/group.json", errors));
        if (!money || !group) {
            ContentErrors::Log(errors);
            std::abort();
        }
        money->InitializeValue(0);
        for (auto& stat : group->Upgrades()) {
            // Index 0 is the level with price 0, which leaves the level priced NextPrice as the
            // next one to buy.
            stat.InitializeWithUpgradeIndex(0);
            // Adding the bool counts just the reports that say affordable: true adds 1, false adds
            // 0.
            stat.GetUpgradeAgent().OnAffordabilityChanged.Subscribe(
                SubscriptionKey::Of(this), [this](bool affordable) { reports += affordable; });
        }
    }
    ~ThousandAgents() {
        // The database goes before the directory its content came from. The money and group
        // pointers were obtained from it and must not be used afterwards.
        _assets.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }

    Resource* money = nullptr;
    IntStatUpgradeSystem* group = nullptr;
    int reports = 0;

private:
    // The stats all name the same money.json and stat.json, so a single balance drives the whole
    // group, while the ids stat0 to stat999 keep the entries apart.
    void WriteContent() const {
        Write("assets/money.json", {{"type", "Resource"}, {"fields", {{"_id", "money"}}}});
        Json stats = Json::array();
        for (int i = 0; i < AgentCount; ++i) {
            const std::string id = "stat" + std::to_string(i);
            stats.push_back(
                {{"_id", id},
                 {"_stat", "asset:assets/stat.json"},
                 {"_upgrades",
                  {{{"_upgradeName", "1"},
                    {"_upgradeValue", 1},
                    {"_price", {{"_resource", "asset:assets/money.json"}, {"_amount", 0}}}},
                   {{"_upgradeName", "2"},
                    {"_upgradeValue", 2},
                    {"_price", {{"_resource", "asset:assets/money.json"}, {"_amount", NextPrice}}}}}}});
        }
        Write("assets/stat.json", {{"type", "IntStatAsset"}, {"fields", {{"_id", "stat"}}}});
        Write("assets/group.json",
              {{"type", "IntStatUpgradeSystem"}, {"fields", {{"_groupId", "bench"}, {"_upgrades", stats}}}});
    }
    void Write(const std::string& path, const Json& document) const {
        const std::string full = Files::Combine(_directory, path);
        Files::CreateDirectories(Files::DirectoryOf(full));
        Files::WriteText(full, document.dump());
    }

    std::string _directory;
    std::unique_ptr<AssetDatabase> _assets;
};

// Alternates the balance between low and high, one change per iteration. The two must differ, or
// an iteration would change nothing.
void RunBalanceChanges(benchmark::State& state, int low, int high) {
    ThousandAgents agents;
    Resource& money = *agents.money;
    money.SetAmount(low);
    money.SetAmount(high);  // warm up both directions
    // Counting starts after the agents are built and warmed up, so the allocations of that setup
    // stay out of the result.
    SEASIDE_COUNT_ALLOCS_BEGIN();
    // The warm-up ended on high, so the first iteration has to go to low; starting with true would
    // set the balance it already has.
    bool up = false;
    for (auto _ : state) {
        money.SetAmount(up ? high : low);
        up = !up;
        benchmark::DoNotOptimize(agents.reports);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    // The rate is agents per second, and inverting it gives seconds per agent: 1,000 iterations in
    // 0.01 s give 0.01 / (1,000 × 1,000) = 1e-8, which is 10 ns.
    state.counters["ns/agent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * AgentCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ThousandAgentsBalanceChange_Flip(benchmark::State& state) {
    // 99 falls one short of the price of 100 and 100 just meets it, so the smallest possible step
    // changes the answer both ways.
    RunBalanceChanges(state, NextPrice - 1, NextPrice);
}
BENCHMARK(BM_ThousandAgentsBalanceChange_Flip)->Unit(benchmark::kMicrosecond);

void BM_ThousandAgentsBalanceChange_Steady(benchmark::State& state) {
    // 150 and 151 both cover the price of 100, so the balance changes but the answer does not.
    RunBalanceChanges(state, NextPrice + 50, NextPrice + 51);
}
BENCHMARK(BM_ThousandAgentsBalanceChange_Steady)->Unit(benchmark::kMicrosecond);

}  // namespace
