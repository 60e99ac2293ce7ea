#pragma once
// ObjectStackBase<T>: an ordered pile of carried objects, bottom first; the index of an object is
// its slot. Slots depend on the index alone (GetObjectPosition / GetObjectRotation). A stack never
// returns objects to their pool: whoever consumes an object does.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/carry/carry_generic.h"
#include "game/carry/carry_interfaces.h"

namespace seaside {

template <class T>
class ObjectStackBase : public Component, public IObjectSource<T>, public IObjectReceiver<T> {
    SEASIDE_CARRY_TYPE(ObjectStackBase, Component)

public:
    using ObjectList = std::vector<Ref<T>>;

    Event<const ObjectList&> OnGiveObjects;  // every object was given at once

    // Appends without animation or events (animated stacks override).
    void ReceiveObject(T* obj) override {
        if (obj) _objectList.push_back(obj);
    }
    bool HasObject() const override { return !_objectList.empty(); }
    int ObjectCount() const { return static_cast<int>(_objectList.size()); }
    const ObjectList& GetObjectList() const { return _objectList; }
    T* ObjectAt(int index) const {
        return index >= 0 && index < ObjectCount() ? _objectList[static_cast<std::size_t>(index)].Get() : nullptr;
    }

    // All objects at once, bottom first; the stack is emptied. OnGiveObjects is raised once, also
    // for an empty stack; OnGiveObject is not raised per object. The objects stay where they are.
    virtual ObjectList GetEveryObject() {
        ObjectList result;
        result.swap(_objectList);
        _objectList.reserve(result.capacity());
        RaiseGiveObjectsEvent(result);
        return result;
    }

    // Places objects into their slots at once (no flight, no events); the stack is expected empty.
    virtual void InitializeWithObjects(const std::vector<T*>& startingObjects) {
        for (T* obj : startingObjects) {
            if (!obj) continue;
            InitializeObjectPositionAndRotation(*obj, ObjectCount());
            _objectList.push_back(obj);
        }
    }

    Vector3 GetNextObjectPosition() const { return GetObjectPosition(ObjectCount()); }
    Vector3 GetNextObjectRotation() const { return GetObjectRotation(ObjectCount()); }
    virtual Vector3 GetObjectPosition(int index) const = 0;
    virtual Vector3 GetObjectRotation(int index) const = 0;  // local Euler angles, degrees

protected:
    virtual void RaiseGiveObjectsEvent(const ObjectList& list) { OnGiveObjects.Raise(list); }
    virtual void RaiseGiveObjectEvent(T* obj) { this->OnGiveObject.Raise(obj); }

    virtual void InitializeObjectPositionAndRotation(T& obj, int index) {
        Transform& transform = obj.GetTransform();
        transform.SetParent(&Component::GetTransform(), /*keepWorldPose=*/false);
        transform.SetLocalPosition(GetObjectPosition(index));
        transform.SetLocalEulerAngles(GetObjectRotation(index));
    }

    // Removes and returns the object at index (no events); nullptr when out of range.
    T* TakeAt(int index) {
        if (index < 0 || index >= ObjectCount()) return nullptr;
        T* obj = _objectList[static_cast<std::size_t>(index)].Get();
        _objectList.erase(_objectList.begin() + index);
        return obj;
    }

    ObjectList _objectList;
};

SEASIDE_CARRY_DESCRIBER(ObjectStackBase)
template <class T>
void TypeDescriber<ObjectStackBase<T>>::Describe(TypeBuilder<ObjectStackBase<T>>&) {}

// Index searches over a stack's objects, bottom first; -1 when none passes.
namespace ObjectStackExtensions {

template <class T, class Test>
int FindFirstIndex(const ObjectStackBase<T>& stack, Test&& test) {
    for (int i = 0; i < stack.ObjectCount(); ++i)
        if (T* obj = stack.ObjectAt(i); obj && test(*obj)) return i;
    return -1;
}

template <class T, class Test>
int FindLastIndex(const ObjectStackBase<T>& stack, Test&& test) {
    for (int i = stack.ObjectCount() - 1; i >= 0; --i)
        if (T* obj = stack.ObjectAt(i); obj && test(*obj)) return i;
    return -1;
}

}  // namespace ObjectStackExtensions
}  // namespace seaside
