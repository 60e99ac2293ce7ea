// Timed routines: every wait, ownership by the component's object, stopping and waiting on others.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/time/routine.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Starts coroutines on a host component and steps frames to see when each kind of wait resumes and
// what ends a routine early. The fixture creates a scene and a fresh host for each test, and the
// routines report through a trace of named steps or through a counter raised on each pass of a
// loop. They hold these by reference, so the trace or counter has to stay alive as long as the
// routine can still be resumed. The handle returned by StartRoutine serves to stop a routine, to
// ask whether it still runs or to wait for it from another one.
class Host : public Component {};

struct Trace {
    std::vector<std::string> steps;
    std::uint64_t frameOf(std::size_t i) const { return frames.at(i); }
    std::vector<std::uint64_t> frames;
    // Both lists grow together, so entry i of frames is the frame count at which step i was
    // recorded.
    void Mark(std::string s) {
        steps.push_back(std::move(s));
        frames.push_back(Time::FrameCount());
    }
};

class RoutineTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("s");
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    Trace trace;
};

// The wait is copied into the coroutine and survives the suspension, so a temporary may be passed.
// The trace is only referenced.
Routine MarkAfter(Trace& t, WaitRequest wait) {
    t.Mark("begin");
    co_await wait;
    t.Mark("end");
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    host->StartRoutine(MarkAfter(trace, {WaitKind::NextFrame, 0, {}}));
    // No frame has run yet: the body up to the first co_await was executed inside StartRoutine.
    EXPECT_EQ(trace.steps, std::vector<std::string>{"begin"});
    Step();
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin", "end"}));
}

struct WaitCase {
    const char* name;
    WaitRequest wait;
    float timeScale;
    int framesUntilResume;  // at 1/60 s per frame; -1: never within 600 frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAfterTheExpectedNumberOfFrames) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartRoutine(MarkAfter(trace, c.wait));
    int frames = 0;
    // The second mark ends the loop. The limit of 600 keeps a frozen wait from looping forever,
    // and the check below turns that outcome into -1.
    while (trace.steps.size() < 2 && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_EQ(trace.steps.size() < 2 ? -1 : frames, c.framesUntilResume);
}

// At 1/60 s per frame, 0.5 s takes 30 frames, or 60 at half speed, while the real-time wait takes
// 30 even at scale 0. The fixed-step wait needs two frames, because the first gives only 0.0167 s
// and the second brings the sum to 0.0333, past 0.02.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", {WaitKind::NextFrame, 0, {}}, 1, 1},
                      WaitCase{"NoWaitObjectIsTheNextFrame", {WaitKind::None, 0, {}}, 1, 1},
                      WaitCase{"EndOfFrame", {WaitKind::EndOfFrame, 0, {}}, 1, 1},
                      WaitCase{"FixedStep", {WaitKind::FixedStep, 0, {}}, 1, 2},  // first step after 0.02 s
                      WaitCase{"Seconds", {WaitKind::Seconds, 0.5, {}}, 1, 30},
                      WaitCase{"SecondsFrozenAtScaleZero", {WaitKind::Seconds, 0.5, {}}, 0, -1},
                      WaitCase{"SecondsAtHalfSpeed", {WaitKind::Seconds, 0.5, {}}, 0.5f, 60},
                      WaitCase{"RealtimeIgnoresScaleZero", {WaitKind::SecondsRealtime, 0.5, {}}, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

Routine WaitForFlag(Trace& t, const bool& flag, bool until) {
    t.Mark("begin");
    if (until) {
        co_await WaitUntil([&] { return flag; });
    } else {
        // The condition is negated, so both branches resume on the same change of the flag and the
        // test can expect the same counts for either.
        co_await WaitWhile([&] { return !flag; });
    }
    t.Mark("end");
}

TEST_F(RoutineTest, ConditionsArePolledOncePerFrame) {
    for (bool until : {true, false}) {
        Trace t;
        bool flag = false;
        host->StartRoutine(WaitForFlag(t, flag, until));
        // Three frames with the flag unset must leave just the "begin" mark; the first frame after
        // the change adds "end".
        Step(3);
        EXPECT_EQ(t.steps.size(), 1u);
        flag = true;
        Step();
        EXPECT_EQ(t.steps.size(), 2u);
    }
}

struct Done {
    bool done = false;
    bool IsDone() const { return done; }
};

Routine WaitForTask(Trace& t, const Done& task) {
    // A plain struct with an IsDone method is enough here; no base class is needed. It is held by
    // reference, so the change made later by the test is seen.
    co_await WaitFor(task);
    t.Mark("done");
}

TEST_F(RoutineTest, WaitsForAnythingThatReportsDone) {
    Done task;
    host->StartRoutine(WaitForTask(trace, task));
    Step(2);
    EXPECT_TRUE(trace.steps.empty());
    task.done = true;
    Step();
    EXPECT_EQ(trace.steps, std::vector<std::string>{"done"});
}

Routine Inner(Trace& t) {
    t.Mark("inner begin");
    co_await WaitForSeconds(0.1f);
    t.Mark("inner end");
}

Routine Outer(Host* host, Trace& t) {
    t.Mark("outer begin");
    // The inner routine runs to its own first wait inside StartRoutine, so "inner begin" is
    // recorded before the outer one suspends on the handle.
    co_await host->StartRoutine(Inner(t));
    t.Mark("outer end");
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    host->StartRoutine(Outer(host, trace));
    StepSeconds(0.5f);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

Routine Forever(int& counter) {
    for (;;) {
        // Counting comes before the wait, so the counter reads one for the start plus one for each
        // frame: two frames give 3.
        ++counter;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, DeactivationAndDestructionStopTheObjectsRoutines) {
    int counter = 0;
    host->StartRoutine(Forever(counter));
    Step(2);
    EXPECT_EQ(counter, 3);
    host->GetGameObject().SetActive(false);
    Step(2);
    EXPECT_EQ(counter, 3);
    host->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(counter, 3) << "a stopped routine does not come back on reactivation";
    RoutineHandle h = host->StartRoutine(Forever(counter));
    EXPECT_TRUE(h.IsRunning());
    Destroy(&host->GetGameObject());
    Step();
    EXPECT_FALSE(h.IsRunning());
    // Destroying the object has to empty the scheduler as well; a handle that merely reads as
    // stopped would not prove that.
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutineAndStaleHandlesAreHarmless) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    host->StopRoutine(ha);
    Step(2);
    // The first routine counted once on starting and was stopped before any frame, while the
    // second has 1 + 2 = 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host->StopRoutine(ha);  // already stopped: nothing happens
    int c = 0;
    host->StartRoutine(Forever(c));  // may reuse the slot of the stopped one
    host->StopRoutine(ha);
    Step();
    // The new routine counts once on starting and once in the frame. Had the old handle matched
    // it, the count would have stayed at 1.
    EXPECT_EQ(c, 2) << "a stale handle never stops the routine that reuses its slot";
}

Routine StopsItself(Host* host, RoutineHandle* self, int& counter) {
    for (;;) {
        ++counter;
        // The handle comes through a pointer because it is assigned only after StartRoutine
        // returns, when the first pass is already over. By the second pass it is filled in. The
        // routine still goes on to its next co_await after the stop, and is not resumed from
        // there.
        if (counter == 2) host->StopRoutine(*self);
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    int counter = 0;
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(host, &self, counter));
    Step(4);
    EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    int counter = 0;
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Forever(counter)));
    // A refused routine does not even run up to its first wait, so the counter stays at 0; the
    // refusal shows as an empty handle and one logged error.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace seaside
