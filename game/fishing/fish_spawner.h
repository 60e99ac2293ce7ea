#pragma once
// FishSpawner: keeps one fishing area stocked with fish of one kind. At its first frame it spawns
// _maxFish fish at once; after that, while enabled and while the player is not in the water, it
// spawns one fish per frame until _maxFish are swimming. A caught fish (however it was caught)
// lowers the count once. While active it marks its kind unlocked every frame.
//
// Every spawn begins a new life for the pooled object: kind, catch progress, caught look, speeds
// and swimming depth are those of this spawn, never of an earlier one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside {

class Fish;
class FishType;

class FishSpawner : public Component {
    SEASIDE_TYPE(FishSpawner, Component)

public:
    void PlayerInWater(bool inWater) { _playerInWater = inWater; }
    bool IsPlayerInWater() const { return _playerInWater; }
    int CurrentFishCount() const { return _currentFishCount; }
    int MaxFish() const { return _maxFish; }
    bool IsUnlocked() const { return _isUnlocked; }
    FishType* TypeToSpawn() const { return _typeToSpawn.Get(); }

    // A fish of this spawner was caught (called once per spawned life).
    void FishCaughtFromThisSpawner();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Set(FishType* type, Transform* cornerA, Transform* cornerB, float depth, int maxFish) {
        _typeToSpawn = type;
        _points = {cornerA, cornerB};
        _depth = depth;
        _maxFish = maxFish;
    }

private:
    void WriteUnlockFlag();
    // One fish at a random point of the area; nullptr (logged) without a pool, kind or corners.
    Fish* SpawnFish();

    Ref<FishType> _typeToSpawn;
    std::vector<Ref<Transform>> _points;
    float _depth = -0.3f;
    int _maxFish = 5;
    bool _isUnlocked = false;
    int _currentFishCount = 0;
    bool _playerInWater = false;
};

}  // namespace seaside
