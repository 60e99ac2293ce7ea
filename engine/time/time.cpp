/*
 * Keeps the current runtime's clocks. BeginFrame advances real and game time and feeds an
 * accumulator, which BeginFixedStep drains one step at a time; each successful step needs an
 * EndFixedStep to restore the frame's delta.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace seaside::Time {
namespace {
Internal::Clock& Clocks() { return Runtime::Get().clock; }
}  // namespace

float DeltaTime() { return Clocks().deltaTime; }
float UnscaledDeltaTime() { return Clocks().unscaledDeltaTime; }
double TimeSinceStart() { return Clocks().time; }
double UnscaledTime() { return Clocks().unscaledTime; }
// Changes only in BeginFrame, so it is constant within a frame.
double RealtimeSinceStartup() { return Clocks().unscaledTime; }
double FixedTime() { return Clocks().fixedTime; }
float FixedDeltaTime() { return Clocks().fixedDeltaTime; }
// The floor matters: with a step of 0, BeginFixedStep would return true forever.
void SetFixedDeltaTime(float seconds) { Clocks().fixedDeltaTime = std::max(seconds, 0.0001f); }
float MaximumDeltaTime() { return Clocks().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) { Clocks().maximumDeltaTime = std::max(seconds, 0.0001f); }
float TimeScale() { return Clocks().timeScale; }
void SetTimeScale(float scale) { Clocks().timeScale = std::max(scale, 0.0f); }
std::uint64_t FrameCount() { return Clocks().frameCount; }
bool InFixedStep() { return Clocks().inFixedStep; }

void Internal::BeginFrame(float realDeltaSeconds) {
    Internal::Clock& g = Clocks();
    const float real = std::max(realDeltaSeconds, 0.0f);
    ++g.frameCount;
    g.unscaledDeltaTime = real;
    g.unscaledTime += real;
    // The cap comes before the scale: a 0.5 s frame under a 1/3 s cap gives about 0.667 s at scale
    // 2.
    g.deltaTime = std::min(real, g.maximumDeltaTime) * g.timeScale;
    g.frameDeltaTime = g.deltaTime;
    g.time += g.deltaTime;
    g.accumulator += g.deltaTime;
}

bool Internal::BeginFixedStep() {
    Internal::Clock& g = Clocks();
    // A small tolerance keeps 0.02 s frames from skipping a step through rounding.
    if (g.accumulator + 1e-6f < g.fixedDeltaTime) return false;
    // With 0.05 s accumulated and 0.02 s steps, two steps run and about 0.01 s carries over to the
    // next frame.
    g.accumulator -= g.fixedDeltaTime;
    if (g.accumulator < 0) g.accumulator = 0;
    g.fixedTime += g.fixedDeltaTime;
    g.inFixedStep = true;
    g.deltaTime = g.fixedDeltaTime;
    return true;
}

void Internal::EndFixedStep() {
    Internal::Clock& g = Clocks();
    g.inFixedStep = false;
    g.deltaTime = g.frameDeltaTime;
}

float Internal::Accumulator() { return Clocks().accumulator; }

}  // namespace seaside::Time
