#pragma once
// BoatUpgradeListener: the camera show of a boat upgrade. On every new stat value: the boat camera
// takes over (main 0, boat 30), after 1 s the boat's animator plays "boat" + Level, and after
// _onCamDuration more seconds the main camera is back (main 10, boat 0). The model swap
// (BoatVisualChanger, 4 s after the upgrade) happens inside the show when _onCamDuration > 3.
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/economy/boat_stat_upgrade_system.h"

namespace seaside {

class BoatUpgradeListener : public Component {
    SEASIDE_TYPE(BoatUpgradeListener, Component)

public:
    static constexpr int ShowPriority = 30;
    static constexpr int MainPriority = 10;
    static constexpr float AnimationDelay = 1.0f;

    void Start() override;
    void OnDestroy() override;

    void Configure(BoatStatAsset* stat, VirtualCamera* mainCam, VirtualCamera* boatCam,
                   Animator* boatAnimator, float onCamDuration) {
        _stat.Reset(stat);
        _mainCam.Reset(mainCam);
        _boatCam.Reset(boatCam);
        _boatAnimator.Reset(boatAnimator);
        _onCamDuration = onCamDuration;
    }

private:
    void HandleStatChanged(BoatStat stat);
    Routine ShowRoutine();
    void SetPriorities(int main, int boat);

    Ref<BoatStatAsset> _stat;
    Ref<VirtualCamera> _mainCam;
    Ref<VirtualCamera> _boatCam;
    Ref<Animator> _boatAnimator;
    float _onCamDuration = 5.0f;
    Ref<BoatStatAsset> _subscribedStat;
};

}  // namespace seaside
