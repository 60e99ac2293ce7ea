// The tweening facility: when tweens start, loops, callbacks and their order, control, killing,
// waiting from a routine, time scale and capacity.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/routine.h"
#include "tween_fixture.h"

namespace seaside {
namespace {

using test::TweenTest;

// Pins the timing the other tests build on: creating a tween writes nothing, and the first update
// already advances it by a full frame, here 6/60 = 0.1.
TEST_F(TweenTest, StartsOnTheNextUpdateAfterCreation) {
    T().SetPosition({0, 0, 0});
    Tween move = Tweens::Move(T(), {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(T().Position().x, 0.0f);  // nothing happens at creation
    EXPECT_TRUE(move.IsPlaying());
    Step();
    EXPECT_NEAR(T().Position().x, 6.0f / 60.0f, 1e-5f);
    StepSeconds(1.0f);
    EXPECT_EQ(T().Position(), Vector3(6, 0, 0));
    EXPECT_FALSE(move.IsActive());  // auto-killed on completion
}

TEST_F(TweenTest, ATweenCreatedDuringTheTweenPhaseWaitsForTheNextFrame) {
    float first = 0, second = 0;
    // A duration of 0 completes on the first update, so the callback makes the second tween while
    // that update is still running.
    Linear(first, 1.0f, 0.0f).OnComplete([&second] { Linear(second, 1.0f, 1.0f); });
    Step();
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Step();
    // One frame's worth, not two: the frame in which the tween was made does not count towards it.
    EXPECT_NEAR(second, 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    float value = 0;
    Linear(value, 10.0f, 1.0f).SetDelay(0.5f);
    StepSeconds(0.25f);
    value = 4.0f;  // changed while the tween waits: the tween starts from here
    StepSeconds(0.25f);
    // The delay has just run out, so nothing of the tween's own second has passed and the value is
    // still the 4 written from outside.
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    StepSeconds(0.5f);
    // Halfway from 4 to 10. Had the start been read at creation, the value would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
}

// One kind of looping for TweenLoopTest. The sample times must rise and be multiples of 0.25,
// because the test walks from one to the next in quarter-second steps.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<std::pair<float, float>> samples;  // seconds since start → value (0 → 1 over 1 s)
    bool completeAtEnd;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PlaysEachLoopAsItsKindSays) {
    const LoopCase& c = GetParam();
    float value = 0;
    int steps = 0;
    // Auto-kill is off so that IsComplete can still be asked of a live tween after the last
    // sample.
    Tween tween =
        Linear(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).SetAutoKill(false).OnStepComplete([&steps] {
            ++steps;
        });
    float now = 0;
    for (const auto& [time, expected] : c.samples) {
        // Adding 0.5 before the cast rounds to the nearest step count, so float error cannot lose
        // a step: from 0.25 to 1.25 gives 4.5, cut to 4.
        Step(static_cast<int>((time - now) / 0.25f + 0.5f), 0.25f);
        now = time;
        EXPECT_NEAR(value, expected, 1e-4f) << "at " << time << " s";
    }
    EXPECT_EQ(tween.IsComplete(), c.completeAtEnd);
    // An endless tween has no loop count to compare with, so one step per whole second played is
    // expected: 10 after 10 s. A finite one reports each of its loops, the last included.
    EXPECT_EQ(steps, c.loops < 0 ? static_cast<int>(now) : c.loops);
}

// A yoyo runs its odd-numbered loops backwards, counting from 0: at 1.25 s it stands at 1 - 0.25 =
// 0.75, and with an even count it ends at 0. Incremental starts each loop where the previous one
// ended, so 1.25 s gives 1 + 0.25.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Restart", LoopType::Restart, 3, {{0.25f, 0.25f}, {1.25f, 0.25f}, {3.0f, 1.0f}}, true},
        LoopCase{"Yoyo", LoopType::Yoyo, 2, {{0.25f, 0.25f}, {1.25f, 0.75f}, {2.0f, 0.0f}}, true},
        LoopCase{"YoyoOdd", LoopType::Yoyo, 3, {{1.5f, 0.5f}, {2.25f, 0.25f}, {3.0f, 1.0f}}, true},
        LoopCase{"Incremental", LoopType::Incremental, 2, {{1.25f, 1.25f}, {2.0f, 2.0f}}, true},
        LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, {{5.25f, 0.75f}, {10.0f, 0.0f}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- callbacks --------------------------------------------------------------------------------

class CallbackOrderTest : public TweenTest {
protected:
    // Makes a tween whose callbacks write their names into calls. Every such tween also drives the
    // same value, so a second one starts from where the first left it.
    Tween Recorded(float duration) {
        return Linear(value, 1.0f, duration)
            .OnUpdate([this] { Record("update"); })
            .OnStepComplete([this] { Record("step"); })
            .OnComplete([this] { Record("complete"); })
            .OnKill([this] { Record("kill"); });
    }
    void Record(const char* what) {
        // Only neighbouring repeats are merged, so a callback that ran again after a different one
        // would still show up as a separate entry.
        if (calls.empty() || calls.back() != what) calls.push_back(what);  // collapse repeated updates
    }
    float value = 0;
    std::vector<std::string> calls;
};

TEST_F(CallbackOrderTest, CompletionRunsUpdateStepCompleteThenKill) {
    Recorded(0.5f);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "step", "complete", "kill"}));
}

TEST_F(CallbackOrderTest, KillRunsOnlyKillUnlessAskedToComplete) {
    Tween plain = Recorded(1.0f);
    Step();
    // Drops the updates recorded so far, leaving just what the kill itself runs.
    calls.clear();
    plain.Kill();
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_NE(value, 1.0f);

    Tween completed = Recorded(1.0f);
    Step();
    calls.clear();
    // Completing through Kill moves the value to its end and runs step and complete before kill,
    // but no update callback.
    completed.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "complete", "kill"}));
    EXPECT_EQ(value, 1.0f);
}

// With auto-kill off, completion ends the calls at complete. The kill callback is held back until
// someone kills the tween.
TEST_F(CallbackOrderTest, AKeptTweenCompletesWithoutKillAndCanBeKilledLater) {
    Tween kept = Recorded(0.25f).SetAutoKill(false);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "step", "complete"}));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsDone());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Kill();
    EXPECT_EQ(calls.back(), "kill");
}

TEST_F(TweenTest, ACallbackMayKillOrReplaceItsOwnTween) {
    float value = 0;
    int completions = 0;
    Tween self;
    // The callback captures self by reference and runs after the assignment, so it sees the
    // finished handle.
    self = Linear(value, 1.0f, 0.1f).SetAutoKill(false).OnComplete([&] {
        ++completions;
        // The running callback still uses its captures after this line, so replacing it must not
        // destroy it before it returns. The replacement would add 10, and the count of 1 shows
        // that it does not run.
        self.OnComplete([&completions] { completions += 10; });  // replaces the running callback
        self.Kill();
    });
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(self.IsActive());
}

// --- control ----------------------------------------------------------------------------------

TEST_F(TweenTest, APausedReusableTweenRestartsFromItsStartEachTime) {
    T().SetLocalScale({1, 1, 1});
    int completions = 0;
    Tween pulse = Tweens::PunchScale(T(), {0.5f, 0.5f, 0.5f}, 0.3f, 3, 1.0f)
                      .SetAutoKill(false)
                      .Pause()
                      .OnComplete([&completions] { ++completions; });
    StepSeconds(0.5f);
    EXPECT_EQ(T().LocalScale(), Vector3(1, 1, 1));  // created paused: stays paused
    EXPECT_FALSE(pulse.IsPlaying());

    // The second round checks that a completed tween can be restarted, and that it again begins
    // from a scale of 1 and returns to it exactly.
    for (int round = 1; round <= 2; ++round) {
        pulse.Restart();
        EXPECT_TRUE(pulse.IsPlaying());
        // A third of the way through the 0.3 s punch, where the scale must be off its start. The
        // next 0.3 s carry it past the end.
        StepSeconds(0.1f);
        EXPECT_NE(T().LocalScale(), Vector3(1, 1, 1)) << "round " << round;
        StepSeconds(0.3f);
        EXPECT_EQ(T().LocalScale(), Vector3(1, 1, 1)) << "round " << round;
        EXPECT_EQ(completions, round);
        EXPECT_TRUE(pulse.IsActive());
    }
}

TEST_F(TweenTest, RestartInTheMiddleReturnsToTheStartValue) {
    float value = 2.0f;
    Tween tween = Linear(value, 4.0f, 1.0f);
    StepSeconds(0.5f);
    tween.Restart();
    // Restart writes the start value at once, before any update runs.
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Six steps are 1.5 s, enough for the whole second that the restarted tween needs again.
    Step(6, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, PauseGotoAndPlay) {
    float value = 0;
    Tween tween = Linear(value, 1.0f, 1.0f).Pause();
    // Goto applies the value immediately, even to a paused tween, and leaves it paused: the half
    // second that follows changes nothing.
    tween.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    // Play goes on from the position set by Goto: 0.25 + 2 * 0.25 = 0.75.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-6f);
    tween.Goto(1.0f);  // reaching the end completes (and auto-kills) the tween
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AReversedTweenPlaysBackToItsStartAndStopsThereWithoutCompleting) {
    float value = 0;
    int completions = 0;
    Tween tween = Linear(value, 1.0f, 1.0f).OnComplete([&completions] { ++completions; });
    // Three steps reach 0.75. Turned round there, one step back gives 0.5, and the next four ask
    // for 1 s where 0.5 s is left, so the tween has to stop at its start.
    Step(3, 0.25f);
    tween.Reverse();
    EXPECT_TRUE(tween.IsBackwards());
    Step(1, 0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    Step(4, 0.25f);  // past the start: it stops there, alive and paused
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);

    // Reverse also sets the stopped tween playing: the steps below move it without a call to Play.
    tween.Reverse();  // forward again, to the end as usual
    EXPECT_FALSE(tween.IsBackwards());
    Step(4, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AKeptCompletedTweenReversedPlaysBackAcrossItsLoops) {
    float value = 0;
    Tween tween = Linear(value, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    Step(4, 0.25f);
    ASSERT_TRUE(tween.IsComplete());
    EXPECT_EQ(value, 0.0f);  // a yoyo of two loops ends where it began
    // Reversing a completed tween makes it run again from its end, so it no longer counts as
    // complete.
    tween.Reverse();
    EXPECT_FALSE(tween.IsComplete());
    // From 1.0 s back to 0.75 s, the middle of the second loop. The next step reaches 0.5 s, the
    // seam between the loops, where the value peaks at 1 and one loop counts as completed.
    Step(1, 0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);  // back into the second loop
    Step(1, 0.25f);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    Step(2, 0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(tween.CompletedLoops(), 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();  // forward again
    EXPECT_FALSE(tween.IsBackwards());
}

// One setting of clocks for TweenTimeScaleTest: the tween's own scale, the world's scale, whether
// the tween runs in real time, and its delay.
struct TimeScaleCase {
    const char* name;
    float scale;
    bool realtime;
    float delay;
    float worldScale;
    float valueAfterHalfASecond;  // of a linear 0 → 1 tween over one second
};

class TweenTimeScaleTest : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeScaleTest, ATweensOwnTimeScaleMultipliesItsClock) {
    const TimeScaleCase& c = GetParam();
    float value = 0;
    Tween tween = Linear(value, 1.0f, 1.0f).SetTimeScale(c.scale).SetUpdate(c.realtime).SetDelay(c.delay);
    EXPECT_EQ(tween.TimeScale(), c.scale);
    Time::SetTimeScale(c.worldScale);
    // Half a second before scaling. The expected value is 0.5 times the scales that apply, less
    // the delay, and at most 1.
    Step(2, 0.25f);
    EXPECT_NEAR(value, c.valueAfterHalfASecond, 1e-5f);
}

// The last case shows that the delay is scaled as well: 0.5 s at double speed is 1 s of the
// tween's clock, of which the delay takes 0.5 and leaves 0.5. An unscaled delay would have used up
// the whole half second.
INSTANTIATE_TEST_SUITE_P(
    TimeScales, TweenTimeScaleTest,
    ::testing::Values(TimeScaleCase{"Double", 2.0f, false, 0.0f, 1.0f, 1.0f},
                      TimeScaleCase{"Half", 0.5f, false, 0.0f, 1.0f, 0.25f},
                      TimeScaleCase{"Frozen", 0.0f, false, 0.0f, 1.0f, 0.0f},
                      TimeScaleCase{"TimesTheWorldScale", 0.5f, false, 0.0f, 2.0f, 0.5f},
                      TimeScaleCase{"RealtimeIgnoresTheWorldScale", 1.5f, true, 0.0f, 0.0f, 0.75f},
                      TimeScaleCase{"TheDelayRunsOnTheSameClock", 2.0f, false, 0.5f, 1.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ReverseAndTimeScaleAreRefusedForNestedTweensAndBadScales) {
    LogCapture log;
    float a = 0, b = 0;
    Tween nested = Linear(a, 1.0f, 1.0f);
    Tweens::NewSequence().Append(nested);
    // Both calls are refused, yet each hands back a handle, so chaining goes on working.
    nested.Reverse().SetTimeScale(3.0f);
    EXPECT_FALSE(nested.IsBackwards());
    EXPECT_EQ(nested.TimeScale(), 1.0f);
    Tween plain = Linear(b, 1.0f, 1.0f).SetTimeScale(2.0f);
    plain.SetTimeScale(-1.0f).SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(plain.TimeScale(), 2.0f);
    // One warning for each refused call: Reverse and SetTimeScale on the nested tween, then the
    // negative scale and the NaN. The refused scales leave the earlier 2 in place.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween inside a sequence follows its sequence: Reverse ignored"));
}

TEST_F(TweenTest, EndlessTweensIgnoreComplete) {
    float value = 0;
    Tween tween = Linear(value, 1.0f, 1.0f).SetLoops(-1);
    // With endless loops there is no end to jump to, so the tween simply plays on.
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    // -1 stands for a length without end.
    EXPECT_EQ(tween.Duration(true), -1.0f);
}

TEST_F(TweenTest, AHandleStaysHarmlessAfterItsTweenIsGoneAndItsSlotReused) {
    float a = 0, b = 0;
    Tween old = Linear(a, 1.0f, 1.0f);
    old.Kill();
    Tween fresh = Linear(b, 1.0f, 1.0f);  // likely the same slot
    old.Kill();
    // Each call on a dead handle must do nothing and still be chainable. If the handle reached the
    // tween now in its slot, fresh would be paused or moved.
    old.Pause().Restart().Goto(0.9f);
    old.OnComplete([] { FAIL() << "a dead handle must not install callbacks"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(old.IsDone());
    EXPECT_TRUE(fresh.IsPlaying());
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

// --- killing by target and destroyed targets ---------------------------------------------------

TEST_F(TweenTest, KillByTargetKillsEveryTweenOfThatObjectOnly) {
    GameObject* other = GameObject::Create("other");
    int kills = 0;
    Tweens::Move(T(), {1, 0, 0}, 1.0f).OnKill([&kills] { ++kills; });
    Tweens::Scale(T(), 2.0f, 1.0f).OnKill([&kills] { ++kills; });
    // A transform tween keeps its transform as target: it must notice that transform's destruction.
    Tween untouched = Tweens::Move(other->GetTransform(), {1, 0, 0}, 1.0f).SetTarget(*object);
    float value = 0;
    Tween tagged = Linear(value, 1.0f, 1.0f).SetTarget(*object);

    EXPECT_TRUE(Tweening::IsTweening(T()));
    // The three are the move, the scale and the tagged float tween. The count of kill callbacks
    // stays at 2 because the tagged tween has none.
    EXPECT_EQ(Tweening::Kill(*object), 3);  // the object itself and its transform
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_FALSE(Tweening::IsTweening(T()));
    // Setting another target did not move this tween over to the object, so killing by that object
    // passes it by.
    EXPECT_TRUE(untouched.IsPlaying());
}

TEST_F(TweenTest, ATweenOfADestroyedObjectDiesSilently) {
    int callbacks = 0;
    Tween move =
        Tweens::Move(T(), {1, 0, 0}, 1.0f).OnKill([&callbacks] { ++callbacks; }).OnComplete([&callbacks] {
            ++callbacks;
        });
    // Gets the tween running first, so that its target disappears in mid-play.
    Step();
    Destroy(object);  // destruction lands at the end of this (outside a frame: at once)
    Step();
    EXPECT_FALSE(move.IsActive());
    // Neither kill nor complete may run, since such callbacks often use the object that has just
    // gone.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweening::ActiveTweens(), 0);
}

// --- waiting, time scale, capacity -------------------------------------------------------------

class Waiter : public Component {
public:
    // Takes the handle by value, which keeps a copy in the coroutine's own frame. The caller
    // passes a temporary, and a reference to it would dangle after the first suspension.
    Routine WaitThenMark(Tween tween) {
        co_await WaitFor(tween);
        done = true;
    }
    bool done = false;
};

TEST_F(TweenTest, ARoutineCanWaitForATweenToComplete) {
    auto* waiter = object->AddComponent<Waiter>();
    float value = 0;
    waiter->StartRoutine(waiter->WaitThenMark(Linear(value, 1.0f, 0.5f)));
    StepSeconds(0.25f);
    EXPECT_FALSE(waiter->done);
    // Goes to 0.55 s in total, a little past the end, which leaves the routine some frames to
    // resume in.
    StepSeconds(0.3f);
    EXPECT_TRUE(waiter->done);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealtimeOnes) {
    float scaled = 0, realtime = 0;
    Linear(scaled, 1.0f, 1.0f);
    Linear(realtime, 1.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(realtime, 0.5f, 1e-4f);
    Time::SetTimeScale(2.0f);
    // Six frames of 1/60 s at double speed are 0.2 s of scaled time. The frozen half second added
    // nothing.
    Step(6);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
}

TEST_F(TweenTest, GrowingPastCapacityWorksAndWarnsOnce) {
    Tweening::SetCapacity(4, 1);
    LogCapture log;
    std::vector<float> values(10, 0.0f);
    for (float& v : values) Linear(v, 1.0f, 0.5f);
    Tweens::NewSequence();
    Tweens::NewSequence();
    Tweens::NewSequence();
    // Ten tweens against a capacity of 4 and three sequences against 1 exceed the limits several
    // times over, but each kind warns once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);  // one for tweens, one for sequences
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Tween capacity of 4 exceeded: storage grows (set a larger capacity with "
                             "Tweening::SetCapacity)"));
    StepSeconds(0.5f);
    // Growing must not lose or mix up tweens already running, so each value has to reach its own
    // end.
    for (float v : values) EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(Tweening::ActiveTweens(), 0);
}

}  // namespace
}  // namespace seaside
