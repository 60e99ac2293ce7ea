/*
 * Shows queued attention requests one at a time by alternating two virtual cameras. Static calls
 * find the live instance and append to its queue; Update counts down the shown request and, once
 * it expires, picks the next one or hands the view back in that same frame. The world-wide
 * attention flag gates this: while it is set, no new request is taken. Awake has to fill the
 * camera pair before requests can move a view.
 */
#include "game/guidance/attention/attention_camera.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/framework/velto_logger.h"

namespace seaside {

// ---------------------------------------------------------------------------------------------
// DualCamera

AttentionCamera::DualCamera::DualCamera(VirtualCamera* camera1, VirtualCamera* camera2)
    : _cameras{Ref<VirtualCamera>(camera1), Ref<VirtualCamera>(camera2)} {}

void AttentionCamera::DualCamera::EnableCurrent() {
    // Activating before deactivating keeps one of the two views active throughout the change.
    if (VirtualCamera* current = Current()) current->GetGameObject().SetActive(true);
    if (VirtualCamera* previous = Previous()) previous->GetGameObject().SetActive(false);
}

void AttentionCamera::DualCamera::DisableBoth() {
    for (const Ref<VirtualCamera>& camera : _cameras)
        if (VirtualCamera* c = camera.Get()) c->GetGameObject().SetActive(false);
}

bool AttentionCamera::DualCamera::IsActive() const {
    const VirtualCamera* current = Current();
    return current && current->GetGameObject().ActiveInHierarchy();
}

// ---------------------------------------------------------------------------------------------
// AttentionCamera

void AttentionCamera::EnqueueAttentionTarget(std::optional<AttentionCameraSettings> settings,
                                             std::function<void()> onCameraFocus) {
    // Without a live instance the request is lost after the logged error, and its callback never
    // runs.
    if (AttentionCamera* camera = Instance("EnqueueAttentionTarget"))
        camera->_targetsQueue.push_back({std::move(settings), std::move(onCameraFocus)});
}

AttentionCamera* AttentionCamera::Instance(const char* operation) {
    AttentionCamera* camera = _instance.Get();
    if (!camera) VeltoLogger::Error(std::string("AttentionCamera.") + operation + ": there is no attention camera");
    return camera;
}

void AttentionCamera::Awake() {
    Singleton::Awake();
    if (!_camera1 || !_camera2) VeltoLogger::Error("AttentionCamera needs both of its virtual cameras", this);
    _dualCamera = DualCamera(_camera1.Get(), _camera2.Get());
}

void AttentionCamera::Update() {
    // The flag is shared, so a duplicate's own timer, still 0, would end the live camera's request
    // at once.
    if (_instance.Get() != this) return;  // a duplicate waiting for its destruction
    if (_hasAttention) {
        // With an AttentionTime of 2 and frames of 0.5 s, the fourth update after showing reaches
        // 0 and clears the flag.
        _attentionTimer -= Time::DeltaTime();
        if (_attentionTimer <= 0) _hasAttention = false;
    }
    TryPayAttention();
}

void AttentionCamera::OnDestroy() {
    // The flag belongs to the live camera: a scene that goes while showing leaves no attention behind.
    if (_instance.Get() == this) _hasAttention = false;
}

void AttentionCamera::TryPayAttention() {
    if (_hasAttention) return;
    while (!_targetsQueue.empty() && !_targetsQueue.front().TargetSettings) _targetsQueue.pop_front();
    if (VirtualCamera* current = _dualCamera.Current()) {
        current->SetLookAt(nullptr);
        current->SetFollow(nullptr);
    }
    if (!_targetsQueue.empty()) {
        _currentTargetWithCallback = std::move(_targetsQueue.front());
        _targetsQueue.pop_front();
        // Tested before Switch, while the current camera is still the one on view; afterwards a
        // follow-up request would look like a new beginning.
        if (!_dualCamera.IsActive()) OnAttentionBegin.Invoke();
        _dualCamera.Switch();
        _dualCamera.EnableCurrent();
        PointToTarget(_currentTargetWithCallback);
    } else if (_dualCamera.IsActive()) {
        _dualCamera.DisableBoth();
        OnAttentionEnd.Invoke();
    }
}

void AttentionCamera::PointToTarget(const AttentionTargetWithCallback& request) {
    // Set before the callback, which therefore sees HasAttention as true; requests it enqueues
    // wait their turn.
    _hasAttention = true;
    if (VirtualCamera* current = _dualCamera.Current()) {
        CopySettings(*request.TargetSettings, *current);
    } else {
        _attentionTimer = request.TargetSettings->AttentionTime;
    }
    if (request.OnCameraFocus) request.OnCameraFocus();
}

void AttentionCamera::CopySettings(const AttentionCameraSettings& settings, VirtualCamera& camera) {
    // Set ahead of the target check, so a request whose target is gone still lasts its full time.
    _attentionTimer = settings.AttentionTime;
    Transform* target = settings.TargetTransform.Get();
    if (!target) return;
    camera.SetLookAt(target);
    camera.SetFollow(target);
    // A target at (10, 0, 5) with offset (0, 8, -6) puts the camera at (10, 8, -1).
    camera.GetTransform().SetPosition(target->Position() + settings.FollowOffset);
    camera.SetFollowOffset(settings.FollowOffset);
    camera.SetLookAtOffset(settings.TrackedObjectOffset);
}

SEASIDE_REGISTER(AttentionCamera) {
    t.Field("_camera1", &AttentionCamera::_camera1)
        .Field("_camera2", &AttentionCamera::_camera2)
        .Field("OnAttentionBegin", &AttentionCamera::OnAttentionBegin)
        .Field("OnAttentionEnd", &AttentionCamera::OnAttentionEnd);
}

}  // namespace seaside
