#pragma once
// The named slots of one frame where engine modules plug in (Application::AddPhaseHook), in the
// order they run. docs/architecture.md has the whole frame, built-in steps included:
//   Input → [per fixed step: FixedUpdate, FixedStep, TriggerDispatch, fixed-step routines] → Start →
//   Update → routines → Navigation → Animation → Tweens → LateUpdate → CameraBrain → Render →
//   end-of-frame routines → EndOfFrame → deferred destruction, scene load.
// Reset hooks run when a world is torn down (destroyed, or rebuilt by Application::Reset), before
// any object goes: modules drop what would call back into objects being destroyed.
namespace seaside {

enum class FramePhase {
    Input,            // the driver's input state becomes this frame's (engine/input)
    FixedStep,        // per fixed step, after FixedUpdate: the physics step
    TriggerDispatch,  // per fixed step, after the physics step: buffered trigger enters and exits
    Navigation,       // after routines: crowd agents move
    Animation,        // animators advance
    Tweens,           // tweens advance
    CameraBrain,      // after LateUpdate: the brain picks and blends virtual cameras
    Render,           // render extraction: the draw list is filled
    EndOfFrame,       // after routines waiting for the end of the frame
    Reset
};
inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::Reset) + 1;

const char* FramePhaseName(FramePhase phase);

}  // namespace seaside
