#include "game/presentation/playable_object_pool.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {

std::size_t Size(int value) {
    return static_cast<std::size_t>(std::max(value, 0));
}

}  // namespace

PlayableObjectPool::PlayableObjectPool(std::string id, const PlayablePooledObject& prefab, Transform* defaultParent,
                                       int startSize, int maxSize)
    : _id(std::move(id)),
      _prefab(const_cast<PlayablePooledObject*>(&prefab)),
      _defaultParent(defaultParent),
      _pool({.create = [this] { return Make(); },
             .onTake =
                 [](Ref<PlayablePooledObject>& object) {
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
            {.initialCapacity = Size(startSize), .reserveOnly = true, .maxIdle = Size(maxSize)}) {}

Ref<PlayablePooledObject> PlayableObjectPool::Make() {
    if (!_prefab) {
        VeltoLogger::Error("Playable template of id:[" + _id + "] is missing");
        return {};
    }
    PlayablePooledObject* made = Instantiate(*_prefab, _defaultParent.Get());
    if (!made) return {};
    made->SetPool(this);
    made->Create();
    return Ref<PlayablePooledObject>(made);
}

PlayablePooledObject* PlayableObjectPool::GetObject() {
    // An idle object whose scene went away is dropped; a missing template gives none.
    for (;;) {
        const bool reused = _pool.CountInactive() > 0;
        Ref<PlayablePooledObject> object = _pool.Take();
        if (object || !reused) return object.Get();
    }
}

PlayablePooledObject* PlayableObjectPool::PlayAtPosition(const Vector3& position) {
    PlayablePooledObject* object = GetObject();
    if (!object) return nullptr;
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
