#pragma once
// A generic free list of reusable objects.
//
//   ObjectPool<Bullet*> pool({.create = [] { return new Bullet; },
//                             .onTake = [](Bullet* b) { b->Show(); },
//                             .onRelease = [](Bullet* b) { b->Hide(); },
//                             .onDestroy = [](Bullet* b) { delete b; }},
//                            {.initialCapacity = 8, .maxIdle = 64});
//   Bullet* b = pool.Take();   // the most recently released object, or a new one
//   pool.Release(b);           // back to the free list, or destroyed when maxIdle are already idle
//
// T is a small value that names an object: a pointer, a handle, an index. The pool never owns
// more than it is told to: released objects beyond `maxIdle` are handed to `onDestroy` at once,
// and the destructor destroys only the idle ones (taken objects belong to whoever took them).
// Take and Release allocate nothing once the free list has grown to its working size.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace seaside {

struct ObjectPoolSettings {
    std::size_t initialCapacity = 0;  // objects made up front (at most maxIdle), idle until taken
    std::size_t maxIdle = 10000;      // released objects beyond this are destroyed
    bool checkDoubleRelease = true;   // releasing an idle object again is logged and ignored
};

template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;               // makes a new object (required)
        std::function<void(T&)> onTake = {};     // every time an object leaves the pool
        std::function<void(T&)> onRelease = {};  // every time an object comes back
        std::function<void(T&)> onDestroy = {};  // when the pool discards an object
    };

    using Settings = ObjectPoolSettings;

    explicit ObjectPool(Callbacks callbacks, Settings settings = {})
        : _callbacks(std::move(callbacks)), _settings(settings) {
        _idle.reserve(std::min(_settings.initialCapacity, _settings.maxIdle));
        for (std::size_t i = 0; i < _settings.initialCapacity && _idle.size() < _settings.maxIdle; ++i) {
            _idle.push_back(_callbacks.create());
            ++_countAll;
        }
    }

    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The most recently released object (last in, first out), or a new one when none is idle.
    T Take() {
        T item = PopOrCreate();
        if (_callbacks.onTake) _callbacks.onTake(item);
        return item;
    }

    // Returns an object that was taken from this pool.
    void Release(T item) {
        if (_settings.checkDoubleRelease && IsIdle(item)) {
            Log::Error("ObjectPool: an object was released that is already in the pool; ignored");
            return;
        }
        if (_callbacks.onRelease) _callbacks.onRelease(item);
        if (_idle.size() < _settings.maxIdle) {
            _idle.push_back(std::move(item));
            return;
        }
        Discard(item);
    }

    // Destroys every idle object. Objects that are taken stay counted as active.
    void Clear() {
        for (T& item : _idle) Discard(item);
        _idle.clear();
    }

    std::size_t CountAll() const { return _countAll; }  // active + inactive
    std::size_t CountInactive() const { return _idle.size(); }
    std::size_t CountActive() const { return _countAll - _idle.size(); }

private:
    T PopOrCreate() {
        if (_idle.empty()) {
            ++_countAll;
            return _callbacks.create();
        }
        T item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    void Discard(T& item) {
        --_countAll;
        if (_callbacks.onDestroy) _callbacks.onDestroy(item);
    }

    bool IsIdle(const T& item) const {
        if constexpr (std::equality_comparable<T>) {
            return std::find(_idle.begin(), _idle.end(), item) != _idle.end();
        } else {
            return false;
        }
    }

    Callbacks _callbacks;
    Settings _settings;
    std::vector<T> _idle;
    std::size_t _countAll = 0;
};

}  // namespace seaside
