#pragma once
// The interfaces through which holders (stacks, absorbers, collectors, sources) see carried
// objects and each other. Carried objects are pooled components of a type T; holders talk to them
// only through IAnimatedObject and ITransformHolder.
#include "engine/core/event.h"
#include "engine/core/type_macros.h"
#include "engine/tween/tween.h"

namespace seaside {

class Transform;

// Anything that shared animations and travel tweens can move: pooled objects and stacks.
class ITransformHolder {
    SEASIDE_INTERFACE(ITransformHolder)

public:
    virtual ~ITransformHolder() = default;
    virtual Transform& GetTransform() const = 0;
};

// A carried object that runs at most one travel animation at a time.
class IAnimatedObject : public ITransformHolder {
    SEASIDE_INTERFACE(IAnimatedObject)

public:
    // Makes newParent the parent, keeping the world pose; stops any travel without completion.
    virtual void Reparent(Transform* newParent) = 0;
    // Binds an animation that the tweening facility already runs; onComplete replaces any earlier one.
    virtual void BeginAnimation(Tween animation, TweenCallback onComplete) = 0;
    // complete: jump to the end and run the completion callback; otherwise stop where it is.
    virtual void CancelAnimation(bool complete) = 0;
    virtual bool IsAnimating() const = 0;
};

template <class T>
class IObjectSource {
public:
    virtual ~IObjectSource() = default;
    // Takes one object, or nullptr.
    virtual T* GetObject() = 0;
    virtual bool HasObject() const = 0;
    Event<T*> OnGiveObject;  // one object was given
};

template <class T>
class IObjectReceiver {
public:
    virtual ~IObjectReceiver() = default;
    virtual void ReceiveObject(T* newObject) = 0;
};

// Accepts an object at once and finishes receiving it when its travel ends.
template <class T>
class IDelayedObjectReceiver : public IObjectReceiver<T> {
public:
    Event<T*> OnObjectReceiveBegin;
    Event<T*> OnObjectReceiveComplete;
};

// The backward sway of a stack at a given height (slot index or layer).
class IObjectStackShiftSource {
public:
    virtual ~IObjectStackShiftSource() = default;
    virtual float GetShiftAmount(float height) const = 0;
};

// Something holding a value (a banknote's worth).
template <class V>
class IValueHolder {
public:
    virtual ~IValueHolder() = default;
    virtual V Value() const = 0;
    virtual void SetValue(V value) = 0;
};

// A source that gives valued objects (the player's side of an unlock spot).
template <class T>
class IValuedObjectSource : public IObjectSource<T> {
public:
    using IObjectSource<T>::GetObject;
    using IObjectSource<T>::HasObject;
    // An object worth at most desiredValue, taken from the source; nullptr when it cannot give.
    virtual T* GetObject(int desiredValue) = 0;
    virtual bool HasObject(int minimumValue) const = 0;
};

// A component that fills a stack from the save: a stack initializer leaves such a stack alone
// when there is something to restore.
class IStackContentRestorer {
public:
    virtual ~IStackContentRestorer() = default;
    virtual bool HasSavedContent() const = 0;
};

}  // namespace seaside
