#pragma once
// VirtualCamera: a candidate view for the main camera's brain. The live one (enabled on an active
// object) with the highest priority is shown; among equals the one enabled most recently wins.
// Its pose: with a follow target, the target's position plus _followOffset (world axes), else its
// own transform's; with a look-at target, turned towards the target's position plus _lookAtOffset,
// else its own rotation. The brain reads it; nothing here writes a transform.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace seaside {

class VirtualCamera : public Component {
    SEASIDE_TYPE(VirtualCamera, Component)

public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow.Reset(target); }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt.Reset(target); }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    void SetLookAtOffset(const Vector3& offset) { _lookAtOffset = offset; }
    float FieldOfView() const { return _fieldOfView; }

    Vector3 StatePosition() const;
    Quaternion StateRotation() const;
    // When it last became live: the tie-breaker between equal priorities.
    std::uint64_t LiveSince() const { return _liveSince; }

    // The live virtual camera with the highest priority, the most recently enabled among equals.
    static VirtualCamera* Best();
    static const std::vector<VirtualCamera*>& Live();

    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

private:
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset{0, 0, 0};
    Vector3 _lookAtOffset{0, 0, 0};
    float _fieldOfView = 60.0f;
    std::uint64_t _liveSince = 0;
};

}  // namespace seaside
