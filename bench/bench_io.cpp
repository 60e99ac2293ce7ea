// engine/io and engine/pool: pool take/release (must not allocate), JSON text of a save-sized
// document both ways, an atomic write with its fsyncs, and what a background write costs the
// calling thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "alloc_counter.h"
#include "engine/core/log.h"
#include "engine/io/atomic_write.h"
#include "engine/io/background_write.h"
#include "engine/io/json.h"
#include "engine/pool/object_pool.h"

using namespace seaside;

namespace {

struct Item {
    int value = 0;
};

// Each iteration takes 16 items and gives them all back, so the pool starts every iteration with
// the same number out. The benchmark argument switches the double-release check off (0) or on (1),
// which shows what the check costs.
void BM_PoolTakeRelease(benchmark::State& state) {
    std::vector<Item> storage(64);
    std::size_t next = 0;
    // Create hands out addresses inside storage, so making an item needs no heap allocation of its
    // own. The index wraps: the 65th call would return the first item again, so the pool must not
    // need more than 64. Storage is declared first and therefore outlives the pool.
    ObjectPool<Item*> pool({.create = [&] { return &storage[next++ % storage.size()]; },
                            .onTake = [](Item*& item) { item->value = 1; },
                            .onRelease = [](Item*& item) { item->value = 0; }},
                           {.initialCapacity = 32, .checkDoubleRelease = state.range(0) != 0});
    Item* taken[16];
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (Item*& item : taken) item = pool.Take();
        for (Item* item : taken) pool.Release(item);
        // Makes the compiler treat the values written by onTake and onRelease as observed, so it
        // cannot drop those writes.
        benchmark::ClobberMemory();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    // One item here is a take together with its release, 16 per iteration.
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_PoolTakeRelease)->Arg(0)->Arg(1)->ArgName("checked");

// About the size of a late-game save: a few hundred records.
Json SaveLikeDocument() {
    Json doc = Json::object();
    // The assignment yields a reference to the stored object, so filling unlocks fills doc. Record
    // 3, for example, gets unlocked false, paid 45 and progress 0.75.
    Json& unlocks = doc["unlockableData"] = Json::object();
    for (int i = 0; i < 200; ++i) {
        unlocks["spot_" + std::to_string(i)] = {
            {"unlocked", i % 2 == 0}, {"paid", i * 15}, {"progress", i * 0.25}};
    }
    Json& stacks = doc["moneyStacks"] = Json::array();
    // Values cycle from 1 to 7: index 6 gives 7 and index 7 gives 1 again.
    for (int i = 0; i < 300; ++i) stacks.push_back(i % 7 + 1);
    doc["gameData"] = {{"resources", {{"money", 123456}, {"xp", 789}}}, {"settings", {{"sfx", true}}}};
    return doc;
}

void BM_JsonToIndentedText(benchmark::State& state) {
    // Built once outside the loop, so only the conversion to text is timed.
    const Json doc = SaveLikeDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ToIndentedText(doc);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonToIndentedText);

void BM_JsonParse(benchmark::State& state) {
    const std::string text = ToIndentedText(SaveLikeDocument());
    // The parsed document is a temporary, so the time includes destroying it as well as building
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

struct BenchFolder {
    BenchFolder() {
        // mkdtemp replaces the X characters in this buffer with a unique suffix, so the pattern
        // has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "seaside-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

void BM_AtomicWrite(benchmark::State& state) {
    BenchFolder folder;
    const std::string text = ToIndentedText(SaveLikeDocument());
    const std::string path = folder.path + "/SaveData";
    PosixFileSystem posix;
    // Every iteration writes the same path, so from the second one on an existing file is being
    // replaced.
    for (auto _ : state) {
        if (!WriteFileAtomically(posix, path, text)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond);

// Only Start is timed: the part of a background write that runs on the main thread.
void BM_BackgroundWriteStart(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    BenchFolder folder;
    const std::string text = ToIndentedText(SaveLikeDocument());
    const std::string path = folder.path + "/SaveData";
    BackgroundWrite write;
    write.Start(path, text);  // starts the worker and sizes the path storage
    write.Wait();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Start takes the text by move, so each iteration needs a fresh copy. It is made while the
        // clock is paused and before the allocation count is read, which keeps its cost out of
        // both figures.
        std::string copy = text;
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        write.Start(path, std::move(copy));
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        // Waiting off the clock lets each write finish before the next Start, so no Start is timed
        // against a write still in progress, and the last one is done before the folder is
        // removed.
        write.Wait();
        state.ResumeTiming();
    }
    // Counted right around Start; the worker may allocate concurrently, so this is an upper bound.
    state.counters["allocs/start"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundWriteStart)->Unit(benchmark::kMicrosecond);

}  // namespace
