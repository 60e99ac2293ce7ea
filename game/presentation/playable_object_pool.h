#pragma once
// PlayableObjectPool: the pool of one playable id, and the handle callers keep (looked up once
// through PlayableManager::GetPool, then played from repeatedly). Taking reuses an idle object or
// instantiates a copy of the template (under the id's default parent, if any); releasing keeps up to
// MaxSize idle objects and destroys the rest. Prewarm copies are made idle with the pool (content
// sets it to the level's peak, so no frame of play grows the pool). Releasing an object that is already idle is logged and
// ignored. An object destroyed while idle (its scene unloaded) is skipped when taken.
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/pool/object_pool.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class Transform;

class PlayableObjectPool {
public:
    // The template is an object (prefab) or, when that is none, a prefab file (prefabPath).
    PlayableObjectPool(std::string id, const PlayablePooledObject* prefab, std::string prefabPath,
                       Transform* defaultParent, int startSize, int maxSize, int prewarm = 0);
    PlayableObjectPool(const PlayableObjectPool&) = delete;
    PlayableObjectPool& operator=(const PlayableObjectPool&) = delete;

    // An object of the pool, spawned (active, countdown reset).
    PlayablePooledObject* GetObject();
    // An object of the pool if it is a T, else none (the object is taken all the same).
    template <class T>
    T* GetObject() {
        return dynamic_cast<T*>(GetObject());
    }
    // Takes an object, puts it at the position and plays it.
    PlayablePooledObject* PlayAtPosition(const Vector3& position);
    // Takes an object, lets the caller set it up, then plays it.
    PlayablePooledObject* Play(const std::function<void(PlayablePooledObject&)>& beforePlay);

    void Release(PlayablePooledObject* object);

    const std::string& Id() const { return _id; }
    std::size_t CountAll() const { return _pool.CountAll(); }
    std::size_t CountInactive() const { return _pool.CountInactive(); }

private:
    Ref<PlayablePooledObject> Make();
    PlayablePooledObject* Instantiate() const;

    std::string _id;
    Ref<PlayablePooledObject> _prefab;
    std::string _prefabPath;
    Ref<Transform> _defaultParent;
    ObjectPool<Ref<PlayablePooledObject>> _pool;
    bool _prewarming = false;  // copies made now wait idle, as released ones do
};

}  // namespace seaside
