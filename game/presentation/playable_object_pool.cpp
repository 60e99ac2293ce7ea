/*
 * Wraps the engine's generic pool for one playable id. Its callbacks tie the generic steps to the
 * playable's life: making runs Create, taking runs Spawn, releasing runs Despawn, and dropping
 * runs Destroy on the component before its scene object goes. The play methods take an object, set
 * it up and then call its Play; the object comes back later through the pool pointer that Make
 * gave it.
 */
#include "game/presentation/playable_object_pool.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {

// A negative size counts as 0, so Size(-3) is 0 and does not wrap to a huge unsigned number.
std::size_t Size(int value) {
    return static_cast<std::size_t>(std::max(value, 0));
}

}  // namespace

PlayableObjectPool::PlayableObjectPool(std::string id, const PlayablePooledObject* prefab, std::string prefabPath,
                                       Transform* defaultParent, int startSize, int maxSize, int prewarm)
    : _id(std::move(id)),
      _prefab(const_cast<PlayablePooledObject*>(prefab)),
      _prefabPath(std::move(prefabPath)),
      _defaultParent(defaultParent),
      _pool({.create = [this] { return Make(); },
             .onTake =
                 [](Ref<PlayablePooledObject>& object) {
                     // The Ref is empty when Make found no template, so the callbacks check it
                     // before use.
                     if (object) object->Spawn();
                 },
             .onRelease =
                 [](Ref<PlayablePooledObject>& object) {
                     if (object) object->Despawn();
                 },
             .onDestroy =
                 [](Ref<PlayablePooledObject>& object) {
                     if (!object) return;
                     object->Destroy();
                     seaside::Destroy(object->gameObject());
                 }},
            {.initialCapacity = Size(startSize), .reserveOnly = true, .maxIdle = Size(maxSize)}) {
    // The flag is up only during Prewarm: Make then puts its copies to sleep itself, while a copy
    // made for a take is left for Spawn.
    _prewarming = true;
    _pool.Prewarm(Size(prewarm));
    _prewarming = false;
}

PlayablePooledObject* PlayableObjectPool::Instantiate() const {
    if (_prefab) return seaside::Instantiate(*_prefab, _defaultParent.Get());
    if (_prefabPath.empty()) return nullptr;
    GameObject* copy = Content::InstantiatePrefab(_prefabPath, _defaultParent.Get());
    if (!copy) return nullptr;
    auto* playable = copy->GetComponent<PlayablePooledObject>();
    // Without the playable component the pool could not hold the copy, so it is destroyed here and
    // not left in the scene.
    if (!playable) seaside::Destroy(copy);
    return playable;
}

Ref<PlayablePooledObject> PlayableObjectPool::Make() {
    PlayablePooledObject* made = Instantiate();
    if (!made) {
        VeltoLogger::Error("Playable template of id:[" + _id + "] is missing");
        return {};
    }
    made->SetPool(this);
    made->Create();
    if (_prewarming) made->Despawn();
    return Ref<PlayablePooledObject>(made);
}

PlayablePooledObject* PlayableObjectPool::GetObject() {
    // An idle object whose scene went away is dropped; a missing template gives none.
    for (;;) {
        // Read before the take, because it tells what an empty result means: with idle objects a
        // dead one was dropped and the next is tried; with none Make failed, and trying again
        // would loop forever. With two dead idle objects, the third pass makes a new one.
        const bool reused = _pool.CountInactive() > 0;
        Ref<PlayablePooledObject> object = _pool.Take();
        if (object || !reused) return object.Get();
    }
}

PlayablePooledObject* PlayableObjectPool::PlayAtPosition(const Vector3& position) {
    PlayablePooledObject* object = GetObject();
    if (!object) return nullptr;
    // The position is set before Play because the play log records it.
    object->GetTransform().SetPosition(position);
    object->Play();
    return object;
}

PlayablePooledObject* PlayableObjectPool::Play(const std::function<void(PlayablePooledObject&)>& beforePlay) {
    PlayablePooledObject* object = GetObject();
    if (!object) return nullptr;
    if (beforePlay) beforePlay(*object);
    object->Play();
    return object;
}

void PlayableObjectPool::Release(PlayablePooledObject* object) {
    _pool.Release(Ref<PlayablePooledObject>(object));
}

}  // namespace seaside
