#pragma once
// PlayableManager: the pools of every playable id, built once at creation from the database, in its
// order, each under its default parent (the first _defaultParentList pair naming the id) or at the
// scene root. Callers look a pool handle up once and play from it; the static operations forward to
// the one instance.
//
// An id that is not in the database gives none from GetPool and GetPlayable; PlayAtPosition logs it
// and plays nothing. A repeated id keeps its first pool (logged).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/framework/execution_order.h"
#include "game/framework/singleton.h"
#include "game/presentation/playable_object_pool.h"
#include "game/presentation/playable_pooled_object_database.h"

namespace seaside {

struct PlayableIdToDefaultParent {
    SEASIDE_RECORD(PlayableIdToDefaultParent)

public:
    std::string PlayableId;
    Ref<Transform> DefaultParent;
};

class PlayableManager : public Singleton<PlayableManager> {
    SEASIDE_TYPE(PlayableManager, Singleton<PlayableManager>)

public:
    using PlayableObjectPool = seaside::PlayableObjectPool;

    int CreationOrder() const override { return ExecutionOrder::PlayableManager; }

    static PlayableObjectPool* GetPool(const std::string& key);
    static PlayablePooledObject* GetPlayable(const std::string& key);
    static PlayablePooledObject* PlayAtPosition(const std::string& key, const Vector3& position);
    static PlayableManager* Instance() { return _instance.Get(); }

    // Set up in code (tests, tools) before the object wakes.
    void SetDatabase(PlayablePooledObjectDatabase* database) { _objectPoolDatabase = database; }
    void AddDefaultParent(std::string id, Transform* parent) {
        _defaultParentList.push_back({std::move(id), parent});
    }

    void Awake() override;

private:
    PlayableObjectPool* Find(const std::string& key) const;
    Transform* DefaultParentOf(const std::string& key) const;

    Ref<PlayablePooledObjectDatabase> _objectPoolDatabase;
    std::vector<PlayableIdToDefaultParent> _defaultParentList;
    std::unordered_map<std::string, std::unique_ptr<PlayableObjectPool>> _objectPools;
};

}  // namespace seaside
