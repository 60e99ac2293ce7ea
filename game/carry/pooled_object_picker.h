#pragma once
// PooledObjectPicker<T>: sits on a character and takes whole piles at once. Picking raises the
// events and returns every object to its pool.
#include <vector>

#include "engine/core/wired_event.h"
#include "game/carry/global_object_pool.h"

namespace seaside {

template <class T>
class PooledObjectPicker : public Component {
    SEASIDE_CARRY_TYPE(PooledObjectPicker, Component)

public:
    using ObjectList = std::vector<Ref<T>>;

    Event<const ObjectList&> OnObjectsPicked;
    WiredEvent<> ObjectsPickedEvent;

    virtual void Pickup(const ObjectList& objects) {
        OnObjectsPicked.Raise(objects);
        ObjectsPickedEvent.Invoke();
        PickupInstant(objects);
    }

protected:
    void PickupInstant(const ObjectList& objects) {
        for (const Ref<T>& obj : objects)
            if (T* picked = obj.Get()) picked->ReturnToPool();
    }
};

SEASIDE_CARRY_DESCRIBER(PooledObjectPicker)
template <class T>
void TypeDescriber<PooledObjectPicker<T>>::Describe(TypeBuilder<PooledObjectPicker<T>>& t) {
    t.Field("ObjectsPickedEvent", &PooledObjectPicker<T>::ObjectsPickedEvent);
}

}  // namespace seaside
