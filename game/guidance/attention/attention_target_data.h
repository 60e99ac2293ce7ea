#pragma once
// AttentionTargetData: what a goal (a quest) asks of the attention camera and the attention
// pointer. Each part has its own record: the camera's view of the target and how long it is shown,
// the pointer's arrow and ground stripe. A target transform left as none shows or marks nothing in
// the world (the camera still holds the view for its time).
#include <cstdint>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace seaside {

struct AttentionCameraSettings {
    SEASIDE_RECORD(AttentionCameraSettings)

public:
    Ref<Transform> TargetTransform;                  // what to show; none keeps the camera where it is
    Vector3 FollowOffset = Vector3(0, 10, -10);      // camera position relative to the target
    Vector3 TrackedObjectOffset = Vector3(0, 0, 0);  // aim point relative to the target
    float AttentionTime = 2.0f;                      // seconds the target is shown
};

struct AttentionPointerSettings {
    SEASIDE_RECORD(AttentionPointerSettings)

public:
    // Which markers a request sets: bit 0 the arrow, bit 1 the ground stripe.
    enum class PointerFlags : std::int32_t { Arrow = 1, Path = 2, Both = 3 };

    bool DrawArrow() const { return (static_cast<std::int32_t>(Pointer) & 1) != 0; }
    bool DrawPath() const { return (static_cast<std::int32_t>(Pointer) & 2) != 0; }

    Ref<Transform> TargetTransform;              // what to mark
    Vector3 PointerOffset = Vector3(0, 2, 0);    // the arrow's local position above the target
    PointerFlags Pointer = PointerFlags::Both;
    bool Follow = true;                          // the arrow follows the target every frame
};

template <>
struct EnumNames<AttentionPointerSettings::PointerFlags> {
    static constexpr bool defined = true;
    using Flags = AttentionPointerSettings::PointerFlags;
    static constexpr std::pair<Flags, const char*> values[] = {
        {Flags::Arrow, "Arrow"}, {Flags::Path, "Path"}, {Flags::Both, "Both"}};
};

struct AttentionTargetData {
    SEASIDE_RECORD(AttentionTargetData)

public:
    bool HasCameraAttention = true;
    AttentionCameraSettings CameraSettings;
    bool HasPointerAttention = true;
    AttentionPointerSettings PointerSettings;
};

}  // namespace seaside
