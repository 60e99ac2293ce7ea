#pragma once
// AttentionCamera: takes the view from the player for a few seconds to show a goal, then gives it
// back. Requests queue up and are shown one after another, each for its AttentionTime, on the two
// authored virtual cameras in turn, so the brain blends from one view to the next. OnAttentionBegin
// fires when the first request takes over from the normal view, OnAttentionEnd when the last one
// hands it back, however many were shown in between. HasAttention is true while a request is shown
// (the quests read it); it is cleared with the world.
//
// Ownership: while a request is shown, this component writes the current camera's position and its
// follow and look-at targets and offsets; the brain only reads them.
#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/world_local.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/core/wired_event.h"
#include "game/framework/singleton.h"
#include "game/guidance/attention/attention_target_data.h"

namespace seaside {

class AttentionCamera : public Singleton<AttentionCamera> {
    SEASIDE_TYPE(AttentionCamera, Singleton<AttentionCamera>)

public:
    struct AttentionTargetWithCallback {
        std::optional<AttentionCameraSettings> TargetSettings;
        std::function<void()> OnCameraFocus;
    };

    // The two attention views: one is current, the other the one shown before it.
    class DualCamera {
    public:
        DualCamera() = default;
        DualCamera(VirtualCamera* camera1, VirtualCamera* camera2);

        int CurrentIndex() const { return _currentCameraIndex; }
        int PreviousIndex() const { return (_currentCameraIndex + 1) % 2; }
        VirtualCamera* Current() const { return _cameras[CurrentIndex()].Get(); }
        VirtualCamera* Previous() const { return _cameras[PreviousIndex()].Get(); }

        void Switch() { _currentCameraIndex = PreviousIndex(); }
        // The current camera's object active, the other one's inactive.
        void EnableCurrent();
        void DisableBoth();
        // The current camera's object is active in the scene.
        bool IsActive() const;

    private:
        std::array<Ref<VirtualCamera>, 2> _cameras;
        std::int32_t _currentCameraIndex = 0;
    };

    // Queues a request; a request without settings is dropped when its turn comes, one whose
    // settings have no target holds the view for its time without moving the camera.
    static void EnqueueAttentionTarget(std::optional<AttentionCameraSettings> settings,
                                       std::function<void()> onCameraFocus = {});
    static bool HasAttention() { return _hasAttention; }

    template <class T>
    static void AddAttentionBeginListener(T* target, void (T::*member)()) {
        if (AttentionCamera* camera = Instance("AddAttentionBeginListener")) camera->OnAttentionBegin.AddListener(target, member);
    }
    template <class T>
    static void RemoveAttentionBeginListener(T* target, void (T::*member)()) {
        if (AttentionCamera* camera = _instance.Get()) camera->OnAttentionBegin.RemoveListener(target, member);
    }
    template <class T>
    static void AddAttentionEndListener(T* target, void (T::*member)()) {
        if (AttentionCamera* camera = Instance("AddAttentionEndListener")) camera->OnAttentionEnd.AddListener(target, member);
    }
    template <class T>
    static void RemoveAttentionEndListener(T* target, void (T::*member)()) {
        if (AttentionCamera* camera = _instance.Get()) camera->OnAttentionEnd.RemoveListener(target, member);
    }

    const DualCamera& Cameras() const { return _dualCamera; }
    std::size_t QueuedCount() const { return _targetsQueue.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    WiredEvent<> OnAttentionBegin;
    WiredEvent<> OnAttentionEnd;

private:
    // The live instance, or none with an error naming the operation that needed it.
    static AttentionCamera* Instance(const char* operation);
    void TryPayAttention();
    void PointToTarget(const AttentionTargetWithCallback& request);
    void CopySettings(const AttentionCameraSettings& settings, VirtualCamera& camera);

    Ref<VirtualCamera> _camera1;
    Ref<VirtualCamera> _camera2;
    float _attentionTimer = 0;
    DualCamera _dualCamera;
    AttentionTargetWithCallback _currentTargetWithCallback;
    std::deque<AttentionTargetWithCallback> _targetsQueue;

    struct HasAttentionTag;
    static inline WorldLocal<bool, HasAttentionTag> _hasAttention;  // a new world starts without
};

}  // namespace seaside
