/*
 * Builds one pool per usable database entry when the singleton wakes, then answers lookups by id
 * from that map. The static calls go through the instance to Find and give nullptr without an
 * instance or for an id without a pool; only PlayAtPosition also logs the miss. Awake is the one
 * place that adds pools, so the database and default parents must be set before it.
 */
#include "game/presentation/playable_manager.h"

#include "game/framework/velto_logger.h"

namespace seaside {

void PlayableManager::Awake() {
    Singleton::Awake();
    // A manager that is not the instance stops here, so it does not build and prewarm a second set
    // of pools.
    if (_instance.Get() != this) return;
    if (!_objectPoolDatabase) {
        VeltoLogger::Error("PlayableManager has no playable database", this);
        return;
    }
    for (const PlayablePooledObjectEntry& entry : _objectPoolDatabase->Entries()) {
        if (_objectPools.count(entry.Key)) {
            VeltoLogger::Error("Playable id:[" + entry.Key + "] is in the database twice; the first entry is used",
                               this);
            continue;
        }
        // An entry skipped here leaves its id free, so a later entry with the same key and a
        // template still makes the pool.
        if (!entry.Value && entry.Prefab.empty()) {
            VeltoLogger::Error("Playable id:[" + entry.Key + "] has no template; it plays nothing", this);
            continue;
        }
        // Prewarmed copies run Create inside this call, so a pool that a copy looks up there, as a
        // cash pickup does for its text, must come earlier in the database.
        _objectPools.emplace(entry.Key, std::make_unique<PlayableObjectPool>(entry.Key, entry.Value.Get(), entry.Prefab,
                                                                             DefaultParentOf(entry.Key),
                                                                             entry.StartSize, entry.MaxSize,
                                                                             entry.Prewarm));
    }
}

Transform* PlayableManager::DefaultParentOf(const std::string& key) const {
    for (const PlayableIdToDefaultParent& pair : _defaultParentList)
        if (pair.PlayableId == key) return pair.DefaultParent.Get();
    return nullptr;
}

PlayableObjectPool* PlayableManager::Find(const std::string& key) const {
    auto it = _objectPools.find(key);
    return it == _objectPools.end() ? nullptr : it->second.get();
}

PlayableObjectPool* PlayableManager::GetPool(const std::string& key) {
    PlayableManager* manager = Instance();
    return manager ? manager->Find(key) : nullptr;
}

PlayablePooledObject* PlayableManager::GetPlayable(const std::string& key) {
    PlayableObjectPool* pool = GetPool(key);
    return pool ? pool->GetObject() : nullptr;
}

PlayablePooledObject* PlayableManager::PlayAtPosition(const std::string& key, const Vector3& position) {
    PlayableObjectPool* pool = GetPool(key);
    // Also reached when there is no manager, since GetPool gives nullptr for both cases.
    if (!pool) {
        VeltoLogger::Error("Playable with id:[" + key + "] was not found!");
        return nullptr;
    }
    return pool->PlayAtPosition(position);
}

SEASIDE_REGISTER(PlayableIdToDefaultParent) {
    t.Field("PlayableId", &PlayableIdToDefaultParent::PlayableId)
        .Field("DefaultParent", &PlayableIdToDefaultParent::DefaultParent);
}

SEASIDE_REGISTER(PlayableManager) {
    t.Field("_objectPoolDatabase", &PlayableManager::_objectPoolDatabase)
        .Field("_defaultParentList", &PlayableManager::_defaultParentList);
}

}  // namespace seaside
