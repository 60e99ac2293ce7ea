#pragma once
// The storage record of one tween or sequence inside the tweening facility. Internal to
// engine/tween: game code works with Tween and Sequence handles (tween.h).
//
// Layout: a 64-byte header (timing, state) followed by a 64-byte payload whose meaning depends on
// the kind, so that advancing a tween touches two cache lines. Running tweens are kept side by side
// in the order they run; the others wait in their slot (tween_engine.h). Callbacks and authored
// curves live apart in TweenCold, which the per-frame path reads only when needed, and only the
// parts the node's flags say are set; the getters of float tweens have an array of their own.
#include <cstdint>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/tween/inline_function.h"
#include "engine/tween/tween_types.h"

namespace seaside {

class Transform;

enum class TweenKind : std::uint8_t {
    Empty,  // delayed calls and sequence callbacks: time passes, nothing is driven
    Float,
    Position,
    LocalPosition,
    Scale,
    Jump,
    LocalJump,
    Rotation,            // world rotation, shortest way (slerp)
    LocalRotation,       // local rotation, shortest way
    EulerRotation,       // world Euler angles, interpolated as numbers (beyond 360)
    LocalEulerRotation,  // local Euler angles, interpolated as numbers
    RotationAdd,         // added to the starting world rotation
    LocalRotationAdd,    // added to the starting local rotation
    LookAt,
    PunchScale,
    PunchPosition,
    FloatProperty,    // read and written through its owner's functions (UI alpha, fill)
    Vector2Property,  // likewise (a UI element's anchored position)
    FloatValue,       // a float held in place (a material property)
    Vector4Value,     // a vector held in place (a material colour)
    Sequence,
};

enum class NodeState : std::uint8_t { Free, Alive, Dead };

namespace TweenFlag {
inline constexpr std::uint32_t Playing = 1 << 0;
inline constexpr std::uint32_t Started = 1 << 1;  // start values captured
inline constexpr std::uint32_t Complete = 1 << 2;
inline constexpr std::uint32_t AutoKill = 1 << 3;
inline constexpr std::uint32_t Realtime = 1 << 4;
inline constexpr std::uint32_t Relative = 1 << 5;
inline constexpr std::uint32_t From = 1 << 6;
inline constexpr std::uint32_t Reached = 1 << 7;  // nested: its sequence's time has reached it
inline constexpr std::uint32_t Snap = 1 << 8;
inline constexpr std::uint32_t Backwards = 1 << 9;      // plays toward its start
inline constexpr std::uint32_t ResumeQueued = 1 << 10;  // parked, waiting to rejoin the running tweens
inline constexpr std::uint32_t Waiting = 1 << 16;       // its delay has not run out
inline constexpr std::uint32_t Timeline = 1 << 17;      // a sequence
inline constexpr std::uint32_t Mirrored = 1 << 18;      // the current loop plays back (odd yoyo loops)
inline constexpr std::uint32_t Incremental = 1 << 19;   // loops continue from the previous loop's end
// Which callbacks are set in its TweenCold: the rest of that record is left untouched.
inline constexpr std::uint32_t HasUpdate = 1 << 11;
inline constexpr std::uint32_t HasStep = 1 << 12;
inline constexpr std::uint32_t HasComplete = 1 << 13;
inline constexpr std::uint32_t HasKill = 1 << 14;
inline constexpr std::uint32_t HasGetter = 1 << 15;  // float tweens: the engine's getter for its slot
inline constexpr std::uint32_t Cold = HasUpdate | HasStep | HasComplete | HasKill;
}  // namespace TweenFlag

using FloatGetter = InlineFunction<float()>;
using FloatSetter = InlineFunction<void(float)>;

namespace Axes {
inline constexpr std::uint8_t X = 1, Y = 2, Z = 4, All = 7;
}

struct FloatData {
    float from, to;
    FloatSetter setter;
};
struct VectorData {  // Position, LocalPosition, Scale, EulerRotation, LocalEulerRotation
    Vector3 from, to;
    Transform* transform;
    std::uint8_t axes;  // only these components are driven
};
struct JumpData {
    Vector3 from, to;
    Transform* transform;
    float height;
    std::int32_t jumps;
};
struct PunchData {
    Vector3 from, punch;
    Transform* transform;
    float elasticity;
    std::int32_t vibrato;
};
struct RotationData {  // Rotation, LocalRotation
    Quaternion from, to;
    Transform* transform;
};
struct RotationAddData {  // RotationAdd, LocalRotationAdd
    Quaternion from;
    Vector3 by;   // Euler angles to add, or the axis when byAxis
    float angle;  // degrees about the axis when byAxis
    Transform* transform;
    bool byAxis;
    bool ownAxes;  // about the transform's own axes (after its rotation) rather than its parent's
};
struct LookAtData {
    Quaternion from;
    union {
        struct {
            Vector3 point, up;
        } aim;          // before the start
        Quaternion to;  // after the start
    };
    Transform* transform;
    AxisConstraint constraint;
};
struct FloatPropertyData {
    float from, to;
    void* owner;
    float (*read)(const void* owner);
    void (*write)(void* owner, float value);
};
struct Vector2PropertyData {
    Vector2 from, to;
    void* owner;
    Vector2 (*read)(const void* owner);
    void (*write)(void* owner, const Vector2& value);
};
struct FloatValueData {
    float from, to;
    float* value;
};
struct Vector4ValueData {
    Vector4 from, to;
    Vector4* value;
};
struct SequenceNodeData {
    std::uint32_t timeline;  // index of its SequenceTimeline
    float local;             // timeline position last applied (eased)
};

union TweenPayload {
    TweenPayload() : raw{} {}
    FloatData f;
    VectorData v;
    JumpData jump;
    PunchData punch;
    RotationData rot;
    RotationAddData add;
    LookAtData look;
    FloatPropertyData floatProperty;
    Vector2PropertyData vector2Property;
    FloatValueData floatValue;
    Vector4ValueData vector4Value;
    SequenceNodeData seq;
    unsigned char raw[56];
};
static_assert(sizeof(TweenPayload) <= 56, "tween payload and ease parameters must fit one cache line");

struct alignas(64) TweenNode {
    float elapsed = 0;   // position in its whole timeline (every loop), delay excluded
    float duration = 0;  // one loop
    float inverseDuration = 0;  // 1 / duration (0 for none): the per-frame path multiplies
    float timeScale = 1;        // its own clock's speed, times the frame's delta time
    std::int32_t loops = 1;     // -1: endless
    std::int32_t completedLoops = 0;
    std::uint32_t flags = 0;
    TweenKind kind = TweenKind::Empty;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    NodeState state = NodeState::Free;
    ObjectId target;  // killed silently once this object is destroyed
    float delay = 0;
    float delayElapsed = 0;
    float loopStart = 0;  // completedLoops × duration
    float loopLimit = 0;  // from here on the current loop counts as ended (rounding tolerance)
    std::uint32_t slot = 0;    // its handle's slot
    std::uint32_t parent = 0;  // slot + 1 of the sequence holding it; 0 for a root
    TweenPayload payload;
    float overshoot = Easing::UseDefault;
    float period = Easing::UseDefault;

    bool Has(std::uint32_t flag) const { return (flags & flag) != 0; }
    void SetDuration(float seconds) {
        duration = seconds;
        inverseDuration = seconds > 0.0f ? 1.0f / seconds : 0.0f;
        SetCompletedLoops(completedLoops);
    }
    void SetLoopType(LoopType type) {
        loopType = type;
        Set(TweenFlag::Incremental, type == LoopType::Incremental);
        SetCompletedLoops(completedLoops);
    }
    void SetCompletedLoops(std::int32_t count) {
        completedLoops = count;
        Set(TweenFlag::Mirrored, loopType == LoopType::Yoyo && (count & 1));
        loopStart = static_cast<float>(count) * duration;
        const float end = loopStart + duration;
        loopLimit = end - 1e-5f * (end > 1.0f ? end : 1.0f);
    }
    void SetDelay(float seconds) {
        delay = seconds;
        Set(TweenFlag::Waiting, delayElapsed < delay);
    }
    void SetDelayElapsed(float seconds) {
        delayElapsed = seconds;
        Set(TweenFlag::Waiting, delayElapsed < delay);
    }
    void Set(std::uint32_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
};
static_assert(sizeof(TweenNode) == 128, "tween node is laid out as two cache lines");

struct TweenCold {
    Delegate<void()> onComplete;
    Delegate<void()> onKill;
    Delegate<void()> onUpdate;
    Delegate<void()> onStepComplete;
    AnimationCurve curve;  // for Ease::Custom; its storage is kept for the next tween in this slot
};

struct SequenceItem {
    std::uint32_t index;  // slot
    std::uint32_t generation;
    float start;   // position on the sequence's timeline
    float length;  // delay + duration × loops of the nested node
};

struct SequenceTimeline {
    std::vector<SequenceItem> items;  // in insertion order
    float duration = 0;
    float lastInsert = 0;  // where the last tween went in: Join puts the next one there
};

}  // namespace seaside
