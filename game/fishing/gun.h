#pragma once
// Gun: the boat's net gun. Fish that enter the boat's vision volume are listed (FishDetected, at
// most MaxDetection at once); every frame while the gun is enabled and no net has just been thrown,
// each listed fish is given this gun, so its catch progress runs at Multiplier (Fish). A fish whose
// progress completes calls Shoot: a net jumps to it, catches it and whatever swims into it for a
// while, jumps back and hands its catch to the boat's stack.
//
// Multiplier, MaxDetection and NetCapacity are read from the stat asset where they are used, so an
// upgrade bought during play counts at once. Disabling the gun (the boat's stack limiter does it
// when the boat is full) takes it from every listed fish: their progress drains instead of
// completing into a net that would overfill the boat. Nets already out finish their way. A net back
// from its throw is kept switched off and thrown again, so steady fishing makes no new objects.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/economy/gun_stat_upgrade_system.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/net.h"

namespace seaside {

class GameObject;

class Gun : public Component {
    SEASIDE_TYPE(Gun, Component)

public:
    float Multiplier() const;
    int MaxDetection() const;
    int NetCapacity() const;

    void FishDetected(GameObject* fish);
    void FishLeft(GameObject* fish);
    // Throws a net at the target (a fish whose progress completed).
    void Shoot(Transform* target);

    const std::vector<Ref<Transform>>& Nets() const { return _nets; }
    const std::vector<Ref<Fish>>& Fishes() const { return _fishes; }
    bool IsCatching() const { return _catching > 0; }
    FishStack_Multi* BoatStack() const { return _boatStack.Get(); }
    Transform* NetPoint() const { return _netPoint.Get(); }
    // Drops a fish from the list (its catch was handed to a stack).
    void RemoveFish(const Fish* fish);

    void Update() override;
    void OnDisable() override;

    // Setting up in code.
    void SetStats(GunStatAsset* stats) { _stats = stats; }
    void SetBoatStack(FishStack_Multi* stack) { _boatStack = stack; }
    void SetNetTemplate(Net* net) { _net = net; }
    void SetNetPoint(Transform* point) { _netPoint = point; }

private:
    Routine ShootRoutine(Ref<Transform> target);
    Routine OpenNetRoutine(Ref<Net> net);
    Net* MakeNet();
    Net* TakeSpareNet(const Vector3& at);

    Ref<GunStatAsset> _stats;
    Ref<FishStack_Multi> _boatStack;
    Ref<Net> _net;           // a template object to copy, or
    std::string _netPrefab;  // a prefab whose root carries the Net (used when _net is none)
    Ref<Transform> _netPoint;
    std::vector<Ref<Fish>> _fishes;
    std::vector<Ref<Transform>> _nets;
    std::vector<Ref<Net>> _spareNets;  // thrown and back, switched off until the next throw
    float _multiplier = 1.0f;  // used only without a stat asset
    int _maxNets = 1;          // used only without a stat asset
    int _catching = 0;         // throws whose net has not yet started back
};

}  // namespace seaside
