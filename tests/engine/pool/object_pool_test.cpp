// The object pool: LIFO reuse, the idle limit, the order of its callbacks and the double-release check.
#include "engine/pool/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace seaside {
namespace {

// Objects are numbered in creation order; every callback is written to a trace.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }

    ObjectPool<int>::Callbacks TracingCallbacks() {
        return {
            .create =
                [this] {
                    trace.push_back("create " + std::to_string(++created));
                    return created;
                },
            .onTake = [this](int& id) { trace.push_back("take " + std::to_string(id)); },
            .onRelease = [this](int& id) { trace.push_back("release " + std::to_string(id)); },
            .onDestroy = [this](int& id) { trace.push_back("destroy " + std::to_string(id)); },
        };
    }

    int created = 0;
    std::vector<std::string> trace;
};

TEST_F(ObjectPoolTest, TakesTheMostRecentlyReleasedObjectFirst) {
    ObjectPool<int> pool(TracingCallbacks());
    const int a = pool.Take(), b = pool.Take(), c = pool.Take();
    pool.Release(a);
    pool.Release(c);
    pool.Release(b);

    EXPECT_EQ(pool.Take(), b);
    EXPECT_EQ(pool.Take(), c);
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(pool.Take(), 4);  // empty again: a new object
}

TEST_F(ObjectPoolTest, MakesTheInitialCapacityUpFront) {
    ObjectPool<int> pool(TracingCallbacks(), {.initialCapacity = 3});
    EXPECT_EQ(trace, (std::vector<std::string>{"create 1", "create 2", "create 3"}));
    EXPECT_EQ(pool.CountInactive(), 3u);
    EXPECT_EQ(pool.CountActive(), 0u);

    pool.Take();
    EXPECT_EQ(created, 3);
    EXPECT_EQ(pool.CountActive(), 1u);
    EXPECT_EQ(pool.CountAll(), 3u);
}

TEST_F(ObjectPoolTest, DestroysReleasedObjectsBeyondTheIdleLimit) {
    ObjectPool<int> pool(TracingCallbacks(), {.maxIdle = 2});
    std::vector<int> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(pool.Take());
    trace.clear();
    for (int id : taken) pool.Release(id);

    EXPECT_EQ(trace, (std::vector<std::string>{"release 1", "release 2", "release 3", "destroy 3",
                                               "release 4", "destroy 4"}));
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.Take(), 2);
}

TEST_F(ObjectPoolTest, CallsItsCallbacksInLifecycleOrder) {
    {
        ObjectPool<int> pool(TracingCallbacks(), {.maxIdle = 1});
        const int first = pool.Take();  // create, then take
        const int second = pool.Take();
        pool.Release(first);   // kept idle
        pool.Release(second);  // over the limit: released, then destroyed
        pool.Take();           // object 1 again, without create; still taken at the end
        const int third = pool.Take();
        pool.Release(third);
    }  // the pool destroys what is idle, never what is taken
    EXPECT_EQ(trace, (std::vector<std::string>{"create 1", "take 1", "create 2", "take 2", "release 1",
                                               "release 2", "destroy 2", "take 1", "create 3", "take 3",
                                               "release 3", "destroy 3"}));
}

TEST_F(ObjectPoolTest, IgnoresAndLogsAReleaseOfAnIdleObject) {
    LogCapture log;
    ObjectPool<int> pool(TracingCallbacks());
    const int id = pool.Take();
    pool.Release(id);
    pool.Release(id);

    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "release 1"), 1);
    // Had the second release been kept, both takes would hand out the same object.
    EXPECT_NE(pool.Take(), pool.Take());
}

TEST_F(ObjectPoolTest, WithoutTheCheckADoubleReleaseGoesUnnoticed) {
    LogCapture log;
    ObjectPool<int> pool(TracingCallbacks(), {.checkDoubleRelease = false});
    const int id = pool.Take();
    pool.Release(id);
    pool.Release(id);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(pool.CountInactive(), 2u);
}

TEST_F(ObjectPoolTest, ClearDestroysIdleObjectsAndKeepsCountingTakenOnes) {
    ObjectPool<int> pool(TracingCallbacks(), {.initialCapacity = 2});
    const int taken = pool.Take();
    trace.clear();
    pool.Clear();

    EXPECT_EQ(trace, std::vector<std::string>{"destroy 1"});
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(pool.CountActive(), 1u);
    pool.Release(taken);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.CountAll(), 1u);
}

TEST_F(ObjectPoolTest, ReserveOnlyMakesNothingUpFront) {
    ObjectPool<int> pool(TracingCallbacks(), {.initialCapacity = 8, .reserveOnly = true});
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pool.CountAll(), 0u);
    const int first = pool.Take();
    pool.Release(first);
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(created, 1);
}

// Prewarmed objects come out in the order they were made, as objects made on demand would, so a
// run with a prewarmed pool hands out the same objects in the same order.
TEST_F(ObjectPoolTest, PrewarmMakesUpToTheCountAndHandsThemOutInCreationOrder) {
    ObjectPool<int> pool(TracingCallbacks(), {.initialCapacity = 2, .reserveOnly = true, .maxIdle = 4});
    const int kept = pool.Take();  // one out already: the pool holds 1
    pool.Prewarm(3);
    EXPECT_EQ(pool.CountAll(), 3u);
    EXPECT_EQ(pool.CountActive(), 1u);
    EXPECT_EQ(pool.Take(), 2);
    EXPECT_EQ(pool.Take(), 3);
    EXPECT_EQ(pool.Take(), 4);  // beyond the prewarmed ones: made on demand

    pool.Prewarm(2);  // holds more already: nothing is made
    EXPECT_EQ(created, 4);
    pool.Release(kept);
    pool.Prewarm(100);  // at most maxIdle idle
    EXPECT_EQ(pool.CountInactive(), 4u);
    EXPECT_EQ(created, 7);
    EXPECT_EQ(pool.Take(), kept);  // a released object is still taken first
    EXPECT_EQ(pool.Take(), 5);
}

// The idle set must follow every way an object enters or leaves the idle list.
TEST_F(ObjectPoolTest, DetectsADoubleReleaseAfterReuseAndAfterClear) {
    LogCapture log;
    ObjectPool<int> pool(TracingCallbacks(), {.initialCapacity = 2, .maxIdle = 2});
    const int a = pool.Take(), b = pool.Take(), c = pool.Take();
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);  // over the limit: destroyed, not idle
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    pool.Release(a);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    const int again = pool.Take();  // taken again: releasing it once is fine
    pool.Release(again);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    pool.Clear();
    pool.Release(a);  // idle no longer after the clear
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(pool.CountInactive(), 1u);
}

struct Unhashable {
    int id = 0;
    bool operator==(const Unhashable&) const = default;
};

TEST_F(ObjectPoolTest, ObjectsWithoutAHashStillPool) {
    int made = 0;
    ObjectPool<Unhashable> pool({.create = [&] { return Unhashable{++made}; }});
    const Unhashable first = pool.Take();
    pool.Release(first);
    EXPECT_EQ(pool.Take().id, first.id);
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace seaside
