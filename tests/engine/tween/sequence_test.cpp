// Sequences: timeline placement (append, join, insert, intervals, prepend), nesting, callbacks,
// easing of the whole timeline, loops, and control of the sequence as one tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace seaside {
namespace {

// Builds sequences over plain floats or the fixture's transform, advances them in fixed frames,
// and compares the values with those worked out from the timeline. Linear(target, end, duration)
// makes the child tweens, and a to d are their targets, all starting at 0. StepTo moves to an
// absolute time on the clock held in now, so times must rise within a test. Frames run by calling
// Step directly do not advance that clock, and a test that makes a second sequence has to set it
// back to 0.
class SequenceTest : public test::TweenTest {
protected:
    // Steps to an absolute time since the sequence was made (frames of 1/20 s keep times exact enough).
    void StepTo(float seconds) {
        // The slack absorbs the rounding of repeated additions of 0.05; without it a sum just
        // below the target would run one frame too many.
        while (now + 1e-4f < seconds) {
            Step(1, Frame);
            now += Frame;
        }
    }
    static constexpr float Frame = 0.05f;
    float now = 0;
    float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, PlacesTweensByAppendJoinInsertAndIntervals) {
    // Before the last call a runs 0 to 1, b and c start at 1, d starts at 0.5 and the interval
    // ends at 2.5. PrependInterval then shifts all of it by 0.25, including the inserted tween,
    // which gives 2.75.
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.0f, 1.0f))        // a: 0.25 … 1.25 (after the prepended interval)
                     .Append(Linear(b, 1.0f, 1.0f))        // b: 1.25 … 2.25
                     .Join(Linear(c, 1.0f, 0.5f))          // c: with b, 1.25 … 1.75
                     .Insert(0.5f, Linear(d, 1.0f, 1.0f))  // d: 0.75 … 1.75
                     .AppendInterval(0.5f)                 // ends at 2.75
                     .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);

    struct Sample {
        float time, a, b, c, d;
    };
    // The samples must stay in ascending order, because StepTo cannot go back. At 1.0, for
    // example, a has run 0.75 s of its 1 s and d, which began at 0.75, has run 0.25 s.
    const Sample samples[] = {{0.25f, 0, 0, 0, 0},        {0.75f, 0.5f, 0, 0, 0},
                              {1.0f, 0.75f, 0, 0, 0.25f}, {1.5f, 1, 0.25f, 0.5f, 0.75f},
                              {2.0f, 1, 0.75f, 1, 1},     {2.5f, 1, 1, 1, 1}};
    for (const Sample& sample : samples) {
        StepTo(sample.time);
        EXPECT_NEAR(a, sample.a, 1e-4f) << "a at " << sample.time;
        EXPECT_NEAR(b, sample.b, 1e-4f) << "b at " << sample.time;
        EXPECT_NEAR(c, sample.c, 1e-4f) << "c at " << sample.time;
        EXPECT_NEAR(d, sample.d, 1e-4f) << "d at " << sample.time;
    }
    EXPECT_TRUE(s.IsActive());  // still in its trailing interval
    // One frame past the end at 2.75, so rounding in the summed frame times cannot leave the
    // sequence just short of it.
    StepTo(2.8f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendedMovesStartFromWhereThePreviousOneEnded) {
    T().SetPosition({0, 0, 0});
    Tweens::NewSequence()
        .Append(Tweens::Move(T(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Move(T(), {2, 0, 4}, 0.5f).SetEase(Ease::Linear));
    // Halfway through the second move. Its start is read when it begins, so x holds at 2; a start
    // taken when the sequence was built would give x = 1 here.
    StepTo(0.75f);
    EXPECT_NEAR(T().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(T().Position().z, 2.0f, 1e-4f);
    StepTo(1.05f);
    EXPECT_EQ(T().Position(), Vector3(2, 0, 4));
}

TEST_F(SequenceTest, EasingTheSequenceEasesItsTimeline) {
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.0f, 0.5f))
                     .Append(Linear(b, 1.0f, 0.5f))
                     .SetEase(Ease::InQuad);
    // InQuad turns half the time into 0.5² = 0.25 of the 1 s timeline, and 0.25 s is half of a's
    // own 0.5 s. Without easing a would already have finished.
    StepTo(0.5f);  // eased timeline: 0.25 of the way, in the middle of a
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    StepTo(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesKeepTheirOwnTimeline) {
    Sequence inner = Tweens::NewSequence()
                         .Append(Linear(a, 1.0f, 0.5f))
                         .AppendInterval(0.25f)
                         .Append(Linear(b, 1.0f, 0.5f));
    // The inner sequence lasts 0.5 + 0.25 + 0.5 = 1.25 s and is placed at 0.5, so the outer one
    // ends at 1.75. Join starts c together with the whole inner sequence, at 0.5.
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).Join(Linear(c, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.75f);
    StepTo(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(c, 0.25f, 1e-4f);
    // Inner time is 1.0 here; b began at 0.75 of it and is therefore halfway.
    StepTo(1.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(c, 1.0f);
    StepTo(1.8f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(inner.IsActive());  // nested tweens die with their sequence
}

TEST_F(SequenceTest, CallbacksRunWhenTheTimelinePassesThemAndNestedCallbacksFire) {
    std::vector<std::string> calls;
    Tweens::NewSequence()
        .AppendCallback([&calls] { calls.push_back("start"); })
        .Append(Linear(a, 1.0f, 0.5f).OnComplete([&calls] { calls.push_back("a done"); }))
        .InsertCallback(0.25f, [&calls] { calls.push_back("quarter"); })
        .AppendCallback([&calls] { calls.push_back("end"); })
        .OnComplete([&calls] { calls.push_back("sequence done"); })
        .OnKill([&calls] { calls.push_back("sequence killed"); });
    // This frame is not added to now, so StepTo(0.6f) below still runs 12 frames and ends at 0.65
    // s, past the end at 0.5.
    Step(1, Frame);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    StepTo(0.6f);
    // Firing follows timeline position, not the order of the calls, so "quarter" comes before "a
    // done". At 0.5 the child's completion precedes the callback appended after it, and the
    // sequence's own completion precedes its kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter", "a done", "end", "sequence done",
                                               "sequence killed"}));
}

TEST_F(SequenceTest, JoinAfterACallbackStillPairsWithTheLastTween) {
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .Append(Linear(a, 1.0f, 0.5f))
        .AppendCallback([] {})
        .Join(Linear(b, 1.0f, 0.5f));
    // Join takes its start from a, at 0.5. Had it taken the callback's place at 1.0, b would still
    // be 0 here.
    StepTo(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsAndRestartLoopsRewind) {
    int starts = 0;
    Tweens::NewSequence()
        .AppendCallback([&starts] { ++starts; })
        .Append(Linear(a, 1.0f, 0.5f))
        .Append(Linear(b, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    StepTo(1.25f);  // on the way back: b is halfway back, a untouched at its end
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(a, 1.0f);
    // 0.75 s into the backward pass the timeline stands at 0.25, the middle of a, with b back at
    // its start.
    StepTo(1.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    StepTo(2.05f);
    EXPECT_EQ(a, 0.0f);
    // The callback at time 0 fired on the way forward only; the backward pass does not repeat it.
    EXPECT_EQ(starts, 1);

    a = b = 0;
    // Without this reset now would stay near 2.05, and StepTo(1.25f) would run no frames at all.
    now = 0;
    Tweens::NewSequence()
        .AppendCallback([&starts] { ++starts; })
        .Append(Linear(a, 1.0f, 0.5f))
        .Append(Linear(b, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Restart);
    StepTo(1.25f);  // second loop: everything back to its start, a halfway again
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    // One call from the yoyo sequence plus one for each of the two restart loops.
    EXPECT_EQ(starts, 3);
}

TEST_F(SequenceTest, AKeptSequenceRestartsAndKillingItKillsItsTweens) {
    Tween child = Linear(a, 1.0f, 0.5f);
    // Turning auto-kill off keeps the finished sequence alive, so it can report completion and be
    // restarted.
    Sequence s = Tweens::NewSequence().Append(child).Append(Linear(b, 1.0f, 0.5f)).SetAutoKill(false);
    StepTo(1.05f);
    EXPECT_TRUE(s.IsComplete());
    // Restart rewinds both targets at once, before any frame runs. The clock goes on from 1.05, so
    // 1.3 below is 0.25 s into the new run.
    s.Restart();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    StepTo(1.3f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(Tweening::ActiveTweens(), 0);
}

TEST_F(SequenceTest, AReversedSequencePlaysItsTimelineBackWithoutReplayingItsCallbacks) {
    int calls = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.0f, 0.5f))
                     .AppendCallback([&calls] { ++calls; })
                     .Append(Linear(b, 1.0f, 0.5f))
                     .SetAutoKill(false);
    StepTo(1.05f);
    ASSERT_TRUE(s.IsComplete());
    EXPECT_EQ(calls, 1);
    s.Reverse();
    StepTo(1.3f);
    // One frame moves these 0.5 s tweens by 0.1, so the tolerance of 0.06 allows for where the
    // turn falls within a frame but not for a whole frame of error.
    EXPECT_NEAR(b, 0.5f, 0.06f);
    EXPECT_EQ(a, 1.0f);
    StepTo(1.8f);
    EXPECT_NEAR(a, 0.5f, 0.06f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(calls, 1);  // callbacks fire going forward only
    StepTo(2.5f);
    EXPECT_EQ(a, 0.0f);
    // Back at its start the sequence stops playing, yet it stays active because auto-kill is off.
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, KillingANestedTweenLeavesTheRestOfTheSequencePlaying) {
    T().SetPosition({0, 0, 0});
    Sequence s = Tweens::NewSequence().Append(Tweens::Move(T(), {1, 0, 0}, 0.5f)).Join(Linear(a, 1.0f, 0.5f));
    StepTo(0.25f);
    // Kill by target finds the move although it is nested, and returns how many tweens it ended.
    // The tween on a has another target and keeps running.
    EXPECT_EQ(Tweening::Kill(T()), 1);
    const Vector3 stopped = T().Position();
    StepTo(0.55f);
    EXPECT_EQ(T().Position(), stopped);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyStartedOrBelongElsewhere) {
    LogCapture log;
    Tween started = Linear(a, 1.0f, 1.0f);
    // One frame is enough to count as started, which makes the Append below refuse the tween and
    // leave the duration at 0.
    Step(1, Frame);
    Sequence s = Tweens::NewSequence().Append(started);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    Tween shared = Linear(b, 1.0f, 1.0f);
    Sequence other = Tweens::NewSequence().Append(shared);
    // Both calls are refused: shared already belongs to other, and a sequence cannot contain
    // itself. Append still returns the sequence, so the chain goes on, and with the started tween
    // this makes three errors.
    s.Append(shared).Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);

    // An endless child would give the sequence no end, so it counts as a single pass with a
    // warning: 1.0 + 0.5 = 1.5 s.
    Tween endless = Linear(c, 1.0f, 0.5f).SetLoops(-1);
    other.Append(endless);  // plays once inside the sequence
    EXPECT_FLOAT_EQ(other.Duration(), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace seaside
