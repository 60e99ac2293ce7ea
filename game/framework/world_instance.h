#pragma once
// WorldInstance<T>: the one live instance of T in the current world, read and set like a Ref<T>. It
// holds nothing itself: the Ref lives in the world (engine/core/world.h), so a new world starts with
// none and two worlds never see each other's.
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace seaside {

template <class T>
class WorldInstance {
public:
    T* Get() const { return Slot().Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    WorldInstance& operator=(T* instance) {
        Slot() = instance;
        return *this;
    }
    WorldInstance& operator=(std::nullptr_t) {
        Slot() = nullptr;
        return *this;
    }

private:
    struct Held {
        Ref<T> instance;
    };
    static Ref<T>& Slot() { return World::Current().Value<Held>().instance; }
};

}  // namespace seaside
