#pragma once
// PooledObject<T>: a carried scene object (T is the concrete class itself: MoneyObject) taken from
// the global pool of T, used, and returned. The pool calls the hooks: Create once after making the
// object, Spawn on every take, Despawn on every return, Destroy before discarding it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/carry/carry_generic.h"
#include "game/carry/carry_interfaces.h"

namespace seaside {

template <class T>
class GlobalObjectPool;

template <class T>
class PooledObject : public Component, public ITransformHolder {
    SEASIDE_CARRY_TYPE(PooledObject, Component)

public:
    Transform& GetTransform() const override { return Component::GetTransform(); }

    virtual void Create() {}
    virtual void Spawn() { GetGameObject().SetActive(true); }
    virtual void Despawn() { GetGameObject().SetActive(false); }
    virtual void Destroy() {}

    virtual void SetPool(GlobalObjectPool<T>* pool) { _pool = pool; }
    GlobalObjectPool<T>* Pool() const { return _pool.Get(); }
    // Back to the pool it came from (defined in global_object_pool.h).
    virtual void ReturnToPool();

    T* Typed() { return static_cast<T*>(this); }

protected:
    Ref<GlobalObjectPool<T>> _pool;
};

SEASIDE_CARRY_DESCRIBER(PooledObject)
template <class T>
void TypeDescriber<PooledObject<T>>::Describe(TypeBuilder<PooledObject<T>>& t) {
    t.template Implements<ITransformHolder>();
}

}  // namespace seaside
