/*
 * Drives a camera from the best virtual camera, once per frame for each enabled brain. The
 * per-world module holds the brain list and hooks the frame phase that calls Think. Think detects
 * a change of best camera, records the starting pose, advances the blend and hands the result to
 * Apply, which writes the transform and the field of view.
 */
#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace seaside {
namespace {

// The enabled brains of a world, which think in its CameraBrain slot.
struct ThinkingBrains {
    std::vector<CameraBrain*> brains;
    ThinkingBrains() {
        Application::AddPhaseHook(FramePhase::CameraBrain, [this] {
            const float dt = Time::DeltaTime();
            // Indexing with a fresh size check stays valid if a brain enabled during the loop
            // makes the vector grow.
            for (std::size_t i = 0; i < brains.size(); ++i) brains[i]->Think(dt);
        });
    }
};
SEASIDE_WORLD_MODULE(ThinkingBrains, WorldOrder::Camera);

std::vector<CameraBrain*>& Brains() { return World::Current().Module<ThinkingBrains>().brains; }

}  // namespace

void CameraBrain::OnEnable() {
    if (std::find(Brains().begin(), Brains().end(), this) == Brains().end()) Brains().push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Brains(), this);
}

CameraBrain::~CameraBrain() {
    std::erase(Brains(), this);
}

void CameraBrain::Apply(const Vector3& position, const Quaternion& rotation, float fieldOfView) {
    GetTransform().SetPositionAndRotation(position, rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(fieldOfView);
}

void CameraBrain::Think(float deltaTime) {
    VirtualCamera* best = VirtualCamera::Best();
    if (!best) {
        // The pose stays where it was. Whichever camera goes live next counts as a change, and
        // blends from here if one was shown before.
        _active.Reset();
        return;
    }
    if (best != _active.Get()) {
        const bool first = !_shownAny;
        _shownAny = true;
        _active.Reset(best);
        // Starting from the pose on display, not the previous camera's, lets a switch in the
        // middle of a blend continue without a jump.
        _fromPosition = GetTransform().Position();
        _fromRotation = GetTransform().Rotation();
        const Camera* camera = GetComponent<Camera>();
        _fromFieldOfView = camera ? camera->FieldOfView() : best->FieldOfView();
        // The very first camera is shown at once: there is nothing to blend from.
        _blendDuration = first ? 0.0f : std::max(_blendTime, 0.0f);
        _blendElapsed = 0;
    } else if (IsBlending()) {
        // Stopping exactly at the duration ends the blend, since IsBlending needs elapsed to be
        // strictly less.
        _blendElapsed = std::min(_blendElapsed + deltaTime, _blendDuration);
    }
    // The target is read again every frame, so a blend follows a virtual camera that moves.
    const Vector3 target = best->StatePosition();
    const Quaternion targetRotation = best->StateRotation();
    // A zero duration always leaves here, so the division below never sees it. Half a second into
    // a two second blend gives 0.25 before easing.
    if (!IsBlending()) {
        Apply(target, targetRotation, best->FieldOfView());
        return;
    }
    const float t = Easing::Evaluate(_blendEase, _blendElapsed / _blendDuration);
    Apply(Math::Lerp(_fromPosition, target, t), Quat::Slerp(_fromRotation, targetRotation, t),
          Math::Lerp(_fromFieldOfView, best->FieldOfView(), t));
}

SEASIDE_REGISTER(CameraBrain) {
    t.Field("_blendTime", &CameraBrain::_blendTime).Field("_blendEase", &CameraBrain::_blendEase);
}

}  // namespace seaside
