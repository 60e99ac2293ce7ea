// The facility's storage under churn: handles keep reaching their own tween while others end, pause,
// resume and are made from callbacks; running tweens advance in the order they started; the tweens
// of an object are found among many; storage grown by a peak is given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace seaside {
namespace {

using test::TweenTest;

// Many tweens (past the capacity and across storage blocks) that the test pauses, resumes and kills
// on a fixed pattern while it keeps its own account of where each should be.
TEST_F(TweenTest, EveryHandleKeepsItsOwnTweenWhileOthersEndPauseResumeAndDie) {
    Tweening::SetCapacity(256, 16);
    constexpr int Count = 700;
    constexpr float Frame = 0.05f;
    struct Expected {
        float elapsed = 0, duration = 0;
        bool playing = true, alive = true;
    };
    std::vector<float> values(Count, 0.0f);
    std::vector<Expected> expected(Count);
    std::vector<Tween> tweens;
    for (int i = 0; i < Count; ++i) {
        expected[i].duration = Frame * static_cast<float>(3 + i % 17);
        tweens.push_back(Linear(values[i], 1.0f, expected[i].duration).SetAutoKill(false));
    }
    for (int frame = 0; frame < 40; ++frame) {
        Step(1, Frame);
        for (int i = 0; i < Count; ++i) {
            Expected& e = expected[i];
            if (e.alive && e.playing) e.elapsed = std::min(e.elapsed + Frame, e.duration);
            if (e.elapsed >= e.duration - 1e-4f) e.playing = false;  // complete, kept alive
            ASSERT_EQ(tweens[i].IsActive(), e.alive) << "tween " << i << " frame " << frame;
            if (!e.alive) continue;
            ASSERT_NEAR(values[i], e.elapsed / e.duration, 1e-3f) << "tween " << i << " frame " << frame;
            ASSERT_EQ(tweens[i].IsPlaying(), e.playing) << "tween " << i << " frame " << frame;
        }
        for (int i = 0; i < Count; ++i) {  // this frame's changes, between updates
            Expected& e = expected[i];
            if (!e.alive) continue;
            if ((i * 7 + frame) % 23 == 0) {
                tweens[i].Kill();
                e.alive = false;
            } else if ((i * 5 + frame) % 11 == 0 && e.elapsed < e.duration - 1e-4f) {
                e.playing = !e.playing;
                if (e.playing) {
                    tweens[i].Play();
                } else {
                    tweens[i].Pause();
                }
            } else if ((i * 3 + frame) % 31 == 0 && !e.playing) {
                tweens[i].Restart();
                e.elapsed = 0.0f;
                e.playing = true;
                values[i] = 0.0f;
            }
        }
    }
}

TEST_F(TweenTest, RunningTweensAdvanceInTheOrderTheyStartedThroughChurn) {
    // Tweens writing one value: the one started last writes last and wins, whatever ended before.
    float value = 0;
    std::vector<Tween> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(Tweens::To([&value] { return value; }, [&value](float v) { value = v; },
                                  static_cast<float>(i + 1), 10.0f)
                           .SetEase(Ease::Linear)
                           .From());
        Step();
        EXPECT_NEAR(value, static_cast<float>(i + 1), 0.2f) << "after tween " << i;
        if (i % 2 == 1) made[static_cast<std::size_t>(i - 1)].Kill();  // holes in front of it
    }
    Tween last = made.back();  // alive now: 1, 3 and 5
    made[3].Pause();
    Step();
    EXPECT_NEAR(value, 6.0f, 0.2f);
    made[3].Play();  // played again: it rejoins after the others
    Step();
    EXPECT_NEAR(value, 4.0f, 0.2f);
    made[3].Kill();
    Step();
    EXPECT_NEAR(value, 6.0f, 0.2f);
    EXPECT_TRUE(last.IsPlaying());
}

TEST_F(TweenTest, CallbacksMayMakePauseAndKillTweensWhileTheUpdateWalksThem) {
    float a = 0, b = 0, c = 0, made = 0;
    Tween second = Linear(b, 1.0f, 1.0f);
    Tween third = Linear(c, 1.0f, 1.0f);
    Tween spawned;
    Linear(a, 1.0f, 0.1f).OnComplete([&] {
        second.Pause();
        third.Kill();
        spawned = Linear(made, 1.0f, 0.5f);
    });
    StepSeconds(0.1f);
    const float pausedAt = b;
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(made, 0.0f);  // made inside the tween phase: starts on the next one
    StepSeconds(0.25f);
    EXPECT_EQ(b, pausedAt);
    EXPECT_NEAR(made, 0.5f, 1e-3f);
    second.Play();
    StepSeconds(0.25f);
    EXPECT_GT(b, pausedAt);
    EXPECT_FALSE(spawned.IsActive());
    EXPECT_FLOAT_EQ(made, 1.0f);
}

TEST_F(TweenTest, AnObjectsTweensAreFoundAmongManyAndFollowSetTarget) {
    std::vector<GameObject*> owners;
    std::vector<float> values(600, 0.0f);
    for (int i = 0; i < 300; ++i) {
        owners.push_back(GameObject::Create("owner"));
        for (int k = 0; k < 2; ++k)
            Linear(values[static_cast<std::size_t>(i * 2 + k)], 1.0f, 5.0f).SetTarget(*owners.back());
    }
    Step();
    for (int i = 0; i < 300; i += 3) EXPECT_EQ(Tweening::Kill(*owners[static_cast<std::size_t>(i)]), 2);
    EXPECT_EQ(Tweening::ActiveTweens(), 400);
    EXPECT_FALSE(Tweening::IsTweening(*owners[0]));
    EXPECT_TRUE(Tweening::IsTweening(*owners[1]));

    float moved = 0;
    Tween retargeted = Linear(moved, 1.0f, 5.0f).SetTarget(*owners[1]).SetTarget(*owners[0]);
    EXPECT_EQ(Tweening::Kill(*owners[1]), 2);  // no longer among owner 1's
    EXPECT_TRUE(retargeted.IsActive());
    EXPECT_TRUE(Tweening::IsTweening(*owners[0]));
    EXPECT_EQ(Tweening::Kill(*owners[0]), 1);
    EXPECT_FALSE(retargeted.IsActive());
}

TEST_F(TweenTest, StorageGrownByAPeakIsGivenBackAndOldHandlesStayDead) {
    Tweening::SetCapacity(512, 128);
    LogCapture log;
    std::vector<float> values(5000, 0.0f);
    std::vector<Tween> peak;
    for (float& v : values) peak.push_back(Linear(v, 1.0f, 0.1f));
    EXPECT_GE(Tweening::ReservedTweens(), 5000);
    StepSeconds(0.1f);
    EXPECT_EQ(Tweening::ActiveTweens(), 0);
    Step(60);  // a second of needing far less
    EXPECT_LT(Tweening::ReservedTweens(), 1000);  // the capacity of 640, in whole storage blocks

    // New tweens in the storage given back never answer to the handles of the peak.
    std::vector<float> again(5000, 0.0f);
    for (float& v : again) Linear(v, 1.0f, 1.0f);
    for (const Tween& old : peak) ASSERT_FALSE(old.IsActive());
    Tweening::KillAll();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // the peak's one warning
}

TEST_F(TweenTest, TweensMadeAndKilledWithoutUpdatesReuseTheirStorage) {
    const int reserved = Tweening::ReservedTweens();
    float value = 0;
    for (int i = 0; i < 20000; ++i) Linear(value, 1.0f, 1.0f).Kill();
    EXPECT_EQ(Tweening::ReservedTweens(), reserved);
}

TEST_F(TweenTest, UpdatingFromInsideATweenCallbackIsRefused) {
    LogCapture log;
    float a = 0, b = 0;
    Linear(b, 1.0f, 1.0f);
    Linear(a, 1.0f, 0.05f).OnComplete([] { Tweening::Update(1.0f, 1.0f); });
    StepSeconds(0.05f);
    EXPECT_LT(b, 0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Tweening::Update ignored: called from inside the tweening facility (a tween "
                             "callback)"));
}

}  // namespace
}  // namespace seaside
