#pragma once
// WorldLocal<T, Tag>: a value that reads like a static but belongs to the current world
// (engine/core/world.h): each world has its own, value-initialised when first read, gone with the
// world. The tag, a type of the owner's own, tells apart two values of one type:
//   struct ClearedTag;
//   static inline WorldLocal<bool, ClearedTag> _cleared;
#include <utility>

#include "engine/core/world.h"

namespace seaside {

template <class T, class Tag>
class WorldLocal {
public:
    T& Get() const { return World::Current().Value<Held>().value; }
    operator T&() const { return Get(); }
    T* operator->() const { return &Get(); }
    WorldLocal& operator=(T value) {
        Get() = std::move(value);
        return *this;
    }

private:
    struct Held {
        T value{};
    };
};

}  // namespace seaside
