// The quest chain: a chain of 1,000 counter quests run to its end, and one frame while a quest
// counts. Reported: time per quest (its begin, three counted changes, its completion, auto-claim and
// the save of the chain position; the frames between are stepped with no delay) and heap
// allocations per counted frame (a balance change counted by the running quest, then a frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include "alloc_counter.h"
#include "temp_data_directory.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/preference_store.h"
#include "game/framework/resource.h"
#include "game/guidance/quests/quest_collect_or_consume_resource.h"
#include "game/guidance/quests/quest_system.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"

using namespace seaside;

namespace {

constexpr float Frame = 1.0f / 60;

// The save store and manager, and a quest system over `count` collect quests of `target` each.
QuestSystem& CreateChain(Resource& money, int count, int target) {
    Application::Reset();
    money.InitializeValue(0);
    SceneManager::CreateScene("bench", [&](Scene&) {
        GameObject* root = GameObject::Create("Persistent");
        Registry::SetField(*root->AddComponent<InternalSaveHandler>(), "_dbVersionCode", std::string("1"));
        root->AddComponent<SaveManager>();
        auto* system = GameObject::Create("QuestSystem")->AddComponent<QuestSystem>();
        Registry::SetField(*system, "_questsActivationDelay", 0.0f);
        Registry::SetField(*system, "_delayAfterQuestCompleted", 0.0f);
        auto& quests = *Registry::FieldAddress<std::vector<std::unique_ptr<QuestBase>>>(*system, "_quests");
        for (int i = 0; i < count; ++i) {
            auto quest = std::make_unique<Quest_CollectOrConsumeResource>();
            Registry::SetField(*quest, "_questId", "quest_" + std::to_string(i));
            Registry::SetField(*quest, "_maxCount", target);
            Registry::SetField(*quest, "_resource", Ref<Resource>(&money));
            Registry::SetField(*quest, "_autoComplete", true);
            AttentionTargetData& attention = *Registry::FieldAddress<AttentionTargetData>(*quest, "_attentionTargetData");
            attention.HasCameraAttention = false;
            attention.HasPointerAttention = false;
            quests.push_back(std::move(quest));
        }
        return true;
    });
    Application::StepFrame(Frame);
    return *QuestSystem::Instance();
}

void BM_ChainOfCounterQuestsToItsEnd(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    Resource money;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QuestSystem& system = CreateChain(money, count, 3);
        state.ResumeTiming();
        int claims = 0;
        QuestSystem::OnQuestClaim.Subscribe(SubscriptionKey::Of(&claims), [&](QuestBase*) { ++claims; });
        while (!system.IsFinished()) {
            Application::StepFrame(Frame);  // the next quest begins
            for (int step = 0; step < 3 && system.CurrentQuest(); ++step) money.SetAmount(money.Amount() + 1);
        }
        if (QuestSystem::QuestIndex() != count || claims != count) state.SkipWithError("the chain did not reach its end");
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["s/quest"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChainOfCounterQuestsToItsEnd)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameWhileAQuestCounts(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    Resource money;
    QuestSystem& system = CreateChain(money, 1, 1 << 30);
    for (int i = 0; i < 10; ++i) {  // warm up: the quest runs, the frame's lists are built
        money.SetAmount(money.Amount() + 1);
        Application::StepFrame(Frame);
    }
    if (!system.CurrentQuest()) state.SkipWithError("no quest runs");
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        money.SetAmount(money.Amount() + 1);
        Application::StepFrame(Frame);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_FrameWhileAQuestCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
