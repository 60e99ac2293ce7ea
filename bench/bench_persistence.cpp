// Persistence on the main thread: one autosave cycle (put-back through the save manager's events,
// conversion of what changed to text, handing the document to the background writer) and the
// start-up read (version check, file read, parse, the game database's download), for save
// documents of about 10 KB, 100 KB and 1 MB, so the growth shows. The background write itself runs
// off the main thread and is waited for outside the timed region. Each reports the document size
// and heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "alloc_counter.h"
#include "temp_data_directory.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/preference_store.h"
#include "game/persistence/game_database.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/records/ordered_map.h"
#include "game/persistence/save_manager.h"

using namespace seaside;

namespace {

// The saved state of a level of the given size, shaped like the game's: a small "gameData" record
// (a dozen resources, a few upgrade groups, the settings), one unlock record per unlockable, one
// array of banknote values per money stack and one record per resource collector, each put back by
// its own owner on every save. Sizes are chosen so the document is about `documentBytes` long.
struct UnlockRecord {
    bool unlocked = false;
    int paid = 0;
    SEASIDE_JSON_RECORD(UnlockRecord, unlocked, paid)
    bool operator==(const UnlockRecord&) const = default;
};

struct CollectorRecord {
    int collected = 0;
    bool completed = false;
    SEASIDE_JSON_RECORD(CollectorRecord, collected, completed)
    bool operator==(const CollectorRecord&) const = default;
};

class EconomySlice : public Asset, public IDatabaseSubsystem {
public:
    Event<>& Updated() override { return _updated; }
    void Download() override {}
    void Upload() override {
        GameData& data = *GameDatabase::GameData();
        auto& resources = data.ResourceData().Resources();
        for (int i = 0; i < 12; ++i) resources[_ids[i]] = 1000 + i * 37;
        for (int group = 0; group < 6; ++group)
            for (int i = 0; i < 6; ++i) data.StatUpgradeData()[_ids[group]][_ids[i + 6]] = (group + i) % 9;
        for (const char* key : {"sfx", "music", "vibration"}) data.SettingsData().Booleans()[key] = true;
    }

private:
    std::vector<std::string> _ids = [] {
        std::vector<std::string> ids;
        for (int i = 0; i < 12; ++i) ids.push_back("resource_" + std::to_string(i));
        return ids;
    }();
    Event<> _updated;
};

class LevelState {
public:
    explicit LevelState(int documentBytes) {
        const int scale = documentBytes / 1024;
        for (int i = 0; i < 6 * scale; ++i)
            _unlocks["unlockable_" + std::to_string(i)] = {i % 3 != 0, i * 25};
        for (int i = 0; i < scale; ++i)
            _stacks.push_back({"money_stack_" + std::to_string(i), std::vector<int>(48, 5)});
        for (int i = 0; i < 2 * scale; ++i)
            _collectors.push_back({"collector_" + std::to_string(i), {i * 10, i % 2 == 0}});
    }
    ~LevelState() { SaveManager::OnUpload.Unsubscribe(SubscriptionKey::Of(this)); }

    void Subscribe() {
        SaveManager::OnUpload.Subscribe(SubscriptionKey::Of(this), [this] { Upload(); });
    }

    EconomySlice slice;

private:
    void Upload() {
        SaveManager::Upload("unlockableData", _unlocks);
        for (const auto& [key, values] : _stacks) SaveManager::Upload(key, values);
        for (const auto& [key, record] : _collectors) SaveManager::Upload(key, record);
    }

    OrderedMap<UnlockRecord> _unlocks;
    std::vector<std::pair<std::string, std::vector<int>>> _stacks;
    std::vector<std::pair<std::string, CollectorRecord>> _collectors;

public:
    // One collector counts up, as one pile being collected between two saves.
    void ChangeOneRecord() { ++_collectors[_changes++ % _collectors.size()].second.collected; }

private:
    std::size_t _changes = 0;
};

// The persistent objects of the start scene, run to their first frame (the download).
void CreatePersistence(LevelState& level) {
    Application::Reset();
    SceneManager::CreateScene("start", [&](Scene&) {
        GameObject* root = GameObject::Create("Persistent");
        Registry::SetField(*root->AddComponent<InternalSaveHandler>(), "_dbVersionCode", std::string("1"));
        root->AddComponent<SaveManager>();
        auto* database = root->AddComponent<GameDatabase>();
        Registry::SetField(*database, "_databaseSubsystemObjects",
                           std::vector<Ref<Object>>{Ref<Object>(&level.slice)});
        return true;
    });
    level.Subscribe();
    Application::StepFrame(1.0f / 60);
}

double DocumentBytes() {
    return static_cast<double>(ToIndentedText(InternalSaveHandler::Root()).size());
}

void BM_AutosaveCycleMainThread(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(static_cast<int>(state.range(0)));
    CreatePersistence(level);
    SaveManager::UploadData();
    InternalSaveHandler::SaveToStorageAsync().Wait();

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        SaveManager::UploadData();
        const BackgroundWrite& write = InternalSaveHandler::SaveToStorageAsync();
        state.PauseTiming();
        write.Wait();
        state.ResumeTiming();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["doc_bytes"] = DocumentBytes();
}
BENCHMARK(BM_AutosaveCycleMainThread)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

// The same cycle when one record changed since the last write (every owner still puts back).
void BM_AutosaveCycleOneChange(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(static_cast<int>(state.range(0)));
    CreatePersistence(level);
    SaveManager::UploadData();
    InternalSaveHandler::SaveToStorageAsync().Wait();

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        level.ChangeOneRecord();
        SaveManager::UploadData();
        const BackgroundWrite& write = InternalSaveHandler::SaveToStorageAsync();
        state.PauseTiming();
        write.Wait();
        state.ResumeTiming();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["doc_bytes"] = DocumentBytes();
}
BENCHMARK(BM_AutosaveCycleOneChange)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

// Parts on their own: the put-back, and for comparison the text of the whole document in one go
// (which the cycle no longer does: it serialises changed members, the writer joins the pieces).
void BM_AutosavePutBackOnly(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(static_cast<int>(state.range(0)));
    CreatePersistence(level);
    SaveManager::UploadData();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) SaveManager::UploadData();
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["doc_bytes"] = DocumentBytes();
}
BENCHMARK(BM_AutosavePutBackOnly)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

void BM_AutosaveSerialiseOnly(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(static_cast<int>(state.range(0)));
    CreatePersistence(level);
    SaveManager::UploadData();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) benchmark::DoNotOptimize(ToIndentedText(InternalSaveHandler::Root()));
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["doc_bytes"] = DocumentBytes();
}
BENCHMARK(BM_AutosaveSerialiseOnly)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

void BM_StartUpRead(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(static_cast<int>(state.range(0)));
    CreatePersistence(level);
    SaveManager::ForceSave();
    const double bytes = DocumentBytes();

    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        CreatePersistence(level);
        benchmark::DoNotOptimize(GameDatabase::GameData());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    state.counters["doc_bytes"] = bytes;
}
BENCHMARK(BM_StartUpRead)->Arg(10 * 1024)->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

// The world set-up alone (no save file), to read the start-up figure net of scene creation.
void BM_StartUpWithoutSaveFile(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    bench::TempDataDirectory directory;
    LevelState level(0);
    for (auto _ : state) CreatePersistence(level);
}
BENCHMARK(BM_StartUpWithoutSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
