/*
 * Keeps the current world's live virtual cameras and picks the one to show. Enabling stamps a
 * camera with a rising sequence number, and Best scans the list comparing priority first and stamp
 * second. Poses and priorities are evaluated when asked for, so moved targets and changed
 * priorities count at the next query.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/registry.h"

namespace seaside {
namespace {

struct LiveCameras {
    std::vector<VirtualCamera*> cameras;
    // Starts at 1, so a stamp of 0 means the camera was never enabled.
    std::uint64_t nextSequence = 1;
};

LiveCameras& State() { return World::Current().Value<LiveCameras>(); }

}  // namespace

Vector3 VirtualCamera::StatePosition() const {
    if (const Transform* follow = _follow.Get()) return follow->Position() + _followOffset;
    return GetTransform().Position();
}

Quaternion VirtualCamera::StateRotation() const {
    if (const Transform* target = _lookAt.Get()) {
        // Aims from the followed position, not from this object's own transform.
        const Vector3 toward = target->Position() + _lookAtOffset - StatePosition();
        // The dot product is a squared length, so a target within about 1e-6 units gives no usable
        // direction and the own rotation is used.
        if (glm::dot(toward, toward) > 1e-12f) return Quat::LookRotation(toward);
    }
    return GetTransform().Rotation();
}

VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    // Priorities 10, 10 and 5 with stamps 3, 5 and 9 pick the second camera.
    for (VirtualCamera* c : State().cameras)
        if (!best || c->_priority > best->_priority ||
            (c->_priority == best->_priority && c->_liveSince > best->_liveSince))
            best = c;
    return best;
}

const std::vector<VirtualCamera*>& VirtualCamera::Live() {
    return State().cameras;
}

void VirtualCamera::OnEnable() {
    LiveCameras& state = State();
    // Stamped before the duplicate check, so even a repeated enable makes the camera the most
    // recent.
    _liveSince = state.nextSequence++;
    if (std::find(state.cameras.begin(), state.cameras.end(), this) == state.cameras.end())
        state.cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(State().cameras, this);
}

VirtualCamera::~VirtualCamera() {
    std::erase(State().cameras, this);
}

SEASIDE_REGISTER(VirtualCamera) {
    t.Field("_priority", &VirtualCamera::_priority)
        .Field("_follow", &VirtualCamera::_follow)
        .Field("_lookAt", &VirtualCamera::_lookAt)
        .Field("_followOffset", &VirtualCamera::_followOffset)
        .Field("_lookAtOffset", &VirtualCamera::_lookAtOffset)
        .Field("_fieldOfView", &VirtualCamera::_fieldOfView)
        .Method("SetPriority", &VirtualCamera::SetPriority);
}

}  // namespace seaside
