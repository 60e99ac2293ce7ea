#pragma once
// PooledObjectStackInitializer<T>: at first frame, fills the stack on the same object with
// _startingAmount fresh pool objects, placed at once. A stack that something restores from the save
// (an IStackContentRestorer on the same object with saved content), or that is no longer empty,
// is left alone: the starting objects are given once, not again on every restart.
#include <vector>

#include "game/carry/global_object_pool.h"
#include "game/carry/object_stack_base.h"

namespace seaside {

template <class T>
class PooledObjectStackInitializer : public Component {
    SEASIDE_CARRY_TYPE(PooledObjectStackInitializer, Component)

public:
    void Start() override {
        ObjectStackBase<T>* stack = GetComponent<ObjectStackBase<T>>();
        if (!stack) {
            VeltoLogger::Error("PooledObjectStackInitializer: no stack on " + GetGameObject().Name(), this);
            return;
        }
        if (stack->ObjectCount() > 0) return;
        if (const auto* restorer = GetComponent<IStackContentRestorer>(); restorer && restorer->HasSavedContent())
            return;
        GlobalObjectPool<T>* pool = GlobalObjectPool<T>::GetPool();
        if (!pool) {
            VeltoLogger::Error("PooledObjectStackInitializer: no pool of " + std::string(T::kTypeName), this);
            return;
        }
        std::vector<T*> objects;
        objects.reserve(static_cast<std::size_t>(std::max(_startingAmount, 0)));
        for (int i = 0; i < _startingAmount; ++i)
            if (T* obj = pool->GetObject()) objects.push_back(obj);
        stack->InitializeWithObjects(objects);
    }

    void SetStartingAmount(int amount) { _startingAmount = amount; }

protected:
    int _startingAmount = 10;
};

SEASIDE_CARRY_DESCRIBER(PooledObjectStackInitializer)
template <class T>
void TypeDescriber<PooledObjectStackInitializer<T>>::Describe(TypeBuilder<PooledObjectStackInitializer<T>>& t) {
    t.Field("_startingAmount", &PooledObjectStackInitializer<T>::_startingAmount, FieldRange{0, 100000});
}

}  // namespace seaside
