/*
 * Keeps an area filled by drawing fish from the shared pool and placing them between two corner
 * points. _currentFishCount ties it together: SpawnFish raises it, FishCaughtFromThisSpawner
 * lowers it, and Update compares it with _maxFish. Each fish is handed this spawner, so that its
 * catch reports back here.
 */
#include "game/fishing/fish_spawner.h"

#include "engine/core/registry.h"
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_life.h"
#include "game/fishing/fish_object.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void FishSpawner::OnEnable() { _isUnlocked = true; }
void FishSpawner::OnDisable() { _isUnlocked = false; }

void FishSpawner::Start() {
    WriteUnlockFlag();
    // The first failure ends the loop, so a faulty setup logs one error here and not one for each
    // fish.
    for (int i = 0; i < _maxFish; ++i)
        if (!SpawnFish()) break;
}

void FishSpawner::Update() {
    WriteUnlockFlag();
    // With a maximum of 5 and two fish caught, the area is full again after two frames.
    if (_isUnlocked && !_playerInWater && _currentFishCount < _maxFish) SpawnFish();
}

void FishSpawner::FishCaughtFromThisSpawner() {
    if (_currentFishCount > 0) --_currentFishCount;
}

void FishSpawner::WriteUnlockFlag() {
    if (FishType* type = _typeToSpawn.Get()) type->SetIsUnlocked(GetGameObject().ActiveInHierarchy());
}

Fish* FishSpawner::SpawnFish() {
    FishType* type = _typeToSpawn.Get();
    const Transform* a = _points.size() >= 2 ? _points[0].Get() : nullptr;
    const Transform* b = _points.size() >= 2 ? _points[1].Get() : nullptr;
    GlobalObjectPool<FishObject>* pool = Fish_ObjectPool::GetPool();
    if (!type || !a || !b || !pool) {
        VeltoLogger::Error("FishSpawner " + GetGameObject().Name() + " needs a kind, two corners and the fish pool!", this);
        return nullptr;
    }
    FishObject* obj = pool->GetObject();
    Fish* fish = obj ? obj->GetComponent<Fish>() : nullptr;
    if (!fish) {
        VeltoLogger::Error("FishSpawner: the pooled object has no Fish!", this);
        // The object goes back to the pool, since nothing else would hold it after this return.
        if (obj) obj->ReturnToPool();
        return nullptr;
    }
    // Counted after the last failure exit, so a failed spawn does not use up a place.
    ++_currentFishCount;
    const Vector3 pa = a->Position();
    const Vector3 pb = b->Position();
    // Sorting lets the corners be given in any order: x values of 4 and -2 give a range from -2 to
    // 4. The corners' heights are ignored; _depth sets the height.
    const float x = Random::Range(std::min(pa.x, pb.x), std::max(pa.x, pb.x));
    const float z = Random::Range(std::min(pa.z, pb.z), std::max(pa.z, pb.z));
    const float yaw = Random::Range(0.0f, 361.0f);

    obj->SetType(type);
    Transform& transform = obj->GetTransform();
    transform.SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    transform.SetPosition(Vector3(x, _depth, z));
    // This spawner's transform becomes the point from which the fish measures its distance and to
    // which it turns back. The call comes last because it records the height set above.
    FishLife::Begin(*fish, &GetTransform(), this);
    return fish;
}

SEASIDE_REGISTER(FishSpawner) {
    t.Field("_typeToSpawn", &FishSpawner::_typeToSpawn)
        .Field("_points", &FishSpawner::_points)
        .Field("_depth", &FishSpawner::_depth)
        .Field("_maxFish", &FishSpawner::_maxFish, FieldRange{0, 100000})
        .Method("PlayerInWater", &FishSpawner::PlayerInWater);
}

}  // namespace seaside
