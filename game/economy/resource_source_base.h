#pragma once
// ResourceSourceBase<T>: turns a resource balance back into valued pooled objects (the player's
// side of an unlock spot). The balance is paid the moment an object leaves the source, not when
// it lands. MoneySource is its money instance.
#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/carry/global_object_pool.h"
#include "game/framework/resource.h"

namespace seaside {

template <class T>
class ResourceSourceBase : public Component, public IValuedObjectSource<T> {
    SEASIDE_CARRY_TYPE(ResourceSourceBase, Component)

public:
    Resource* GetResource() const { return _resource.Get(); }

    bool HasObject() const override { return Balance() > 0; }
    bool HasObject(int minimumValue) const override { return Balance() >= minimumValue && Balance() > 0; }
    T* GetObject() override { return GetObject(_defaultResourceValue); }

    // An object worth the smaller of desiredValue and the balance; nullptr (nothing paid) when that
    // is not positive or there is no pool of T.
    T* GetObject(int desiredValue) override {
        Resource* resource = _resource.Get();
        const int value = std::min(desiredValue, Balance());
        if (!resource || value <= 0) return nullptr;
        GlobalObjectPool<T>* pool = GlobalObjectPool<T>::GetPool();
        if (!pool) {
            VeltoLogger::Error("ResourceSourceBase: no pool of " + std::string(T::kTypeName), this);
            return nullptr;
        }
        T* obj = pool->GetObject();
        if (!obj) return nullptr;
        const Transform* origin = _resourceOrigin.Get();
        obj->GetTransform().SetPosition((origin ? *origin : GetTransform()).Position());
        obj->SetValue(value);
        this->OnGiveObject.Raise(obj);
        resource->SetAmount(resource->Amount() - value);
        Paid(value);
        return obj;
    }

    void SetResource(Resource* resource) { _resource = resource; }

protected:
    int Balance() const { return _resource ? _resource->Amount() : 0; }
    // Called after each payment.
    virtual void Paid(int) {}

    Ref<Resource> _resource;
    Ref<Transform> _resourceOrigin;
    int _defaultResourceValue = 5;
};

SEASIDE_CARRY_DESCRIBER(ResourceSourceBase)
template <class T>
void TypeDescriber<ResourceSourceBase<T>>::Describe(TypeBuilder<ResourceSourceBase<T>>& t) {
    t.Field("_resource", &ResourceSourceBase<T>::_resource)
        .Field("_resourceOrigin", &ResourceSourceBase<T>::_resourceOrigin)
        .Field("_defaultResourceValue", &ResourceSourceBase<T>::_defaultResourceValue, FieldRange{1, 2147483647});
}

}  // namespace seaside
