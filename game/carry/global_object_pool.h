#pragma once
// GlobalObjectPool<T>: the one pool of a carried type, reached from anywhere by GetPool(). It is
// created before the singletons (creation order -210), so any component may take objects at its
// own creation. New objects are copies of _pooledObject (a dormant template object, usually an
// inactive child of the pool); returned ones wait, last in first out, up to _maxSize idle.
// _prewarm copies are made idle when the pool is created (content sets it to the level's peak, so
// play never grows the pool by hundreds of objects in one frame).
//
//   MoneyObject* note = MoneyObjectPool::GetPool()->GetObject();   // active, belongs to the pool
//   note->ReturnToPool();                                           // idle again
#include <memory>

#include "engine/core/application.h"
#include "engine/pool/object_pool.h"
#include "game/carry/pooled_object.h"
#include "game/framework/execution_order.h"
#include "game/framework/singleton.h"
#include "game/framework/velto_logger.h"

namespace seaside {

template <class T>
class GlobalObjectPool : public Singleton<GlobalObjectPool<T>> {
    SEASIDE_CARRY_TYPE(GlobalObjectPool, Singleton<GlobalObjectPool<T>>)

public:
    int CreationOrder() const override { return ExecutionOrder::GlobalObjectPool; }

    // The pool of this type, or nullptr when the scene has none.
    static GlobalObjectPool* GetPool() { return Singleton<GlobalObjectPool<T>>::_instance.Get(); }

    void Awake() override {
        Singleton<GlobalObjectPool<T>>::Awake();
        if (GetPool() != this) return;
        // Objects are made on demand; _startSize reserves the free list so the first takes and
        // returns allocate nothing.
        _objectPool = std::make_unique<ObjectPool<Ref<T>>>(
            typename ObjectPool<Ref<T>>::Callbacks{
                .create = [this] { return Ref<T>(CreateAction()); },
                .onTake = [this](Ref<T>& obj) { if (T* o = obj.Get()) GetAction(o); },
                .onRelease = [this](Ref<T>& obj) { if (T* o = obj.Get()) ReleaseAction(o); },
                .onDestroy = [this](Ref<T>& obj) { if (T* o = obj.Get()) DestroyAction(o); }},
            ObjectPoolSettings{.initialCapacity = static_cast<std::size_t>(_startSize),
                               .reserveOnly = true,
                               .maxIdle = static_cast<std::size_t>(_maxSize > 0 ? _maxSize : 0)});
        // Content sizes _prewarm for the level's peak, so no frame of play grows the pool.
        if (_prewarm > 0 && _pooledObject) _objectPool->Prewarm(static_cast<std::size_t>(_prewarm));
    }

    void OnDestroy() override { _objectPool.reset(); }

    // An active object of this pool, or nullptr (logged) when there is no template to copy.
    T* GetObject() {
        if (!_objectPool) return nullptr;
        for (;;) {
            Ref<T> taken = _objectPool->Take();
            if (T* obj = taken.Get()) return obj;
            if (!_pooledObject) return nullptr;  // CreateAction logged it
            // An idle object destroyed with its scene: drop it and take the next.
        }
    }

    // Attaches an object that the pool did not make (one placed in the scene).
    void InitializeObject(T* obj) {
        if (obj) obj->SetPool(this);
    }

    void Release(T* obj) {
        if (!_objectPool) {
            obj->Despawn();
            return;
        }
        _objectPool->Release(Ref<T>(obj));
    }

    int CountInactive() const { return _objectPool ? static_cast<int>(_objectPool->CountInactive()) : 0; }
    int CountAll() const { return _objectPool ? static_cast<int>(_objectPool->CountAll()) : 0; }
    void SetTemplate(T* pooledObject) { _pooledObject = pooledObject; }
    void SetMaxSize(int maxSize) { _maxSize = maxSize; }
    // The most idle copies the pool keeps (authored): also the most objects a save gives back.
    int MaxSize() const { return _maxSize > 0 ? _maxSize : 0; }

protected:
    virtual T* CreateAction() {
        T* original = _pooledObject.Get();
        if (!original) {
            VeltoLogger::Error("GlobalObjectPool: no pooled object to copy", this);
            return nullptr;
        }
        T* made = Instantiate(*original);
        made->GetGameObject().SetActive(false);
        made->SetPool(this);
        made->Create();
        return made;
    }
    virtual void GetAction(T* obj) { obj->Spawn(); }
    virtual void ReleaseAction(T* obj) { obj->Despawn(); }
    virtual void DestroyAction(T* obj) {
        obj->Destroy();
        seaside::Destroy(obj->gameObject());
    }

    Ref<T> _pooledObject;
    int _startSize = 20;
    int _maxSize = 1000;
    int _prewarm = 0;  // objects made idle at creation (at most _maxSize)

private:
    std::unique_ptr<ObjectPool<Ref<T>>> _objectPool;
};

SEASIDE_CARRY_DESCRIBER(GlobalObjectPool)
template <class T>
void TypeDescriber<GlobalObjectPool<T>>::Describe(TypeBuilder<GlobalObjectPool<T>>& t) {
    t.Field("_pooledObject", &GlobalObjectPool<T>::_pooledObject)
        .Field("_startSize", &GlobalObjectPool<T>::_startSize, FieldRange{0, 100000})
        .Field("_maxSize", &GlobalObjectPool<T>::_maxSize, FieldRange{0, 1000000})
        .Field("_prewarm", &GlobalObjectPool<T>::_prewarm, FieldRange{0, 1000000});
}

template <class T>
void PooledObject<T>::ReturnToPool() {
    if (GlobalObjectPool<T>* pool = _pool.Get()) {
        pool->Release(Typed());
        return;
    }
    VeltoLogger::Error("PooledObject: " + GetGameObject().Name() + " has no pool to return to", this);
    Despawn();
}

}  // namespace seaside
