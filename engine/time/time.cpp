/*
 * Keeps the frame loop's clocks in one file-local struct, which the accessors read and the
 * Internal functions advance. BeginFrame turns the real delta into a capped, scaled game delta and
 * adds it to an accumulator. BeginFixedStep then takes one fixed step at a time out of that
 * accumulator until it returns false, and each step it grants needs a matching EndFixedStep.
 * Nothing here locks, so the calls belong on one thread.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace seaside::Time {
namespace {
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    float accumulator = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0;  // the scaled delta of the frame, restored after fixed steps
};
Clock g;
}  // namespace

float DeltaTime() { return g.deltaTime; }
float UnscaledDeltaTime() { return g.unscaledDeltaTime; }
double TimeSinceStart() { return g.time; }
double UnscaledTime() { return g.unscaledTime; }
double RealtimeSinceStartup() { return g.unscaledTime; }
double FixedTime() { return g.fixedTime; }
float FixedDeltaTime() { return g.fixedDeltaTime; }
// The lower bound matters to BeginFixedStep: with a step of 0 the accumulator would never drop and
// a step would be due forever.
void SetFixedDeltaTime(float seconds) { g.fixedDeltaTime = std::max(seconds, 0.0001f); }
float MaximumDeltaTime() { return g.maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) { g.maximumDeltaTime = std::max(seconds, 0.0001f); }
float TimeScale() { return g.timeScale; }
void SetTimeScale(float scale) { g.timeScale = std::max(scale, 0.0f); }
std::uint64_t FrameCount() { return g.frameCount; }
bool InFixedStep() { return g.inFixedStep; }

// Also puts the fixed step, maximum delta and time scale back to their defaults.
void Internal::Reset() { g = Clock{}; }

void Internal::BeginFrame(float realDeltaSeconds) {
    const float real = std::max(realDeltaSeconds, 0.0f);
    ++g.frameCount;
    g.unscaledDeltaTime = real;
    g.unscaledTime += real;
    // The cap comes before the scale: a 1 s hitch at scale 2 advances game time by 1/3 * 2 = 0.667
    // s, while unscaledTime gains the full second.
    g.deltaTime = std::min(real, g.maximumDeltaTime) * g.timeScale;
    g.frameDeltaTime = g.deltaTime;
    g.time += g.deltaTime;
    g.accumulator += g.deltaTime;
}

bool Internal::BeginFixedStep() {
    // A small tolerance keeps 0.02 s frames from skipping a step through rounding.
    if (g.accumulator + 1e-6f < g.fixedDeltaTime) return false;
    g.accumulator -= g.fixedDeltaTime;
    // A step granted through the tolerance leaves a tiny negative remainder, which is dropped
    // here.
    if (g.accumulator < 0) g.accumulator = 0;
    g.fixedTime += g.fixedDeltaTime;
    g.inFixedStep = true;
    g.deltaTime = g.fixedDeltaTime;
    return true;
}

void Internal::EndFixedStep() {
    g.inFixedStep = false;
    g.deltaTime = g.frameDeltaTime;
}

float Internal::Accumulator() { return g.accumulator; }

}  // namespace seaside::Time
