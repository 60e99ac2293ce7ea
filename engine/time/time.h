#pragma once
// Clocks of the frame loop. Game time is scaled by the time scale (0 freezes it); real time is
// not. Fixed steps advance game time in steps of FixedDeltaTime.
#include <cstdint>

namespace seaside::Time {

float DeltaTime();          // scaled seconds of this frame (FixedDeltaTime inside a fixed step)
float UnscaledDeltaTime();  // real seconds of this frame
double TimeSinceStart();     // scaled seconds since start
double UnscaledTime();       // real seconds since start
double RealtimeSinceStartup();
double FixedTime();
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);  // default 0.02
float MaximumDeltaTime();               // largest game time one frame may advance
void SetMaximumDeltaTime(float seconds);  // default 1/3 s
float TimeScale();
void SetTimeScale(float scale);  // negative values are clamped to 0
std::uint64_t FrameCount();
bool InFixedStep();

// Used by the frame loop only.
namespace Internal {
// The clocks of one world (its runtime holds them).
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

void BeginFrame(float realDeltaSeconds);  // advances the clocks and the frame count
bool BeginFixedStep();                    // true while a fixed step is due; advances fixed time
void EndFixedStep();
float Accumulator();
}  // namespace Internal

}  // namespace seaside::Time
