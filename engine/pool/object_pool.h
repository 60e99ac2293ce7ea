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
//
// The double-release check costs O(1): objects that can be hashed (pointers, handles, indices) are
// tracked in a set of the idle ones whose nodes are recycled; other kinds are checked by a scan of
// the idle list in debug builds only.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace seaside {

struct ObjectPoolSettings {
    std::size_t initialCapacity = 0;  // objects made up front (at most maxIdle), idle until taken
    bool reserveOnly = false;         // initialCapacity only reserves storage: nothing is made up front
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
        const std::size_t reserved = std::min(_settings.initialCapacity, _settings.maxIdle);
        _idle.reserve(reserved);
        if constexpr (kHashed) {
            if (_settings.checkDoubleRelease) {
                _idleSet.reserve(reserved);
                _spareNodes.reserve(reserved);
            }
        }
        if (_settings.reserveOnly) return;
        for (std::size_t i = 0; i < reserved; ++i) {
            T item = _callbacks.create();
            ++_countAll;
            MarkIdle(item);
            _idle.push_back(std::move(item));
        }
    }

    ~ObjectPool() { Clear(); }

    // Makes objects up front, idle, until the pool holds `count` (at most maxIdle idle), and sizes
    // its lists for them: a run that never has more out than that makes nothing while it plays.
    void Prewarm(std::size_t count) {
        const std::size_t target = std::min(count, _countAll - _idle.size() + _settings.maxIdle);
        if (target <= _countAll) return;
        const std::size_t idleAfter = _idle.size() + (target - _countAll);
        _idle.reserve(idleAfter);
        if constexpr (kHashed) {
            if (_settings.checkDoubleRelease) {
                _idleSet.reserve(idleAfter);
                _spareNodes.reserve(target);
            }
        }
        // Taken after the objects idle already, in the order they were made (the idle list is
        // taken from its end), as objects made on demand would be.
        const std::size_t first = _idle.size();
        while (_countAll < target) {
            T item = _callbacks.create();
            ++_countAll;
            MarkIdle(item);
            _idle.push_back(std::move(item));
        }
        const auto made = _idle.begin() + static_cast<std::ptrdiff_t>(first);
        std::reverse(made, _idle.end());
        std::rotate(_idle.begin(), made, _idle.end());
    }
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
            MarkIdle(item);
            _idle.push_back(std::move(item));
            return;
        }
        Discard(item);
    }

    // Destroys every idle object. Objects that are taken stay counted as active.
    void Clear() {
        std::vector<T> idle;
        idle.swap(_idle);
        if constexpr (kHashed) _idleSet.clear();
        for (T& item : idle) Discard(item);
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
        UnmarkIdle(item);
        return item;
    }

    void Discard(T& item) {
        --_countAll;
        if (_callbacks.onDestroy) _callbacks.onDestroy(item);
    }

    static constexpr bool kHashed = requires(const T& t) { std::hash<T>{}(t); } && std::equality_comparable<T>;

    bool IsIdle(const T& item) const {
        if constexpr (kHashed) {
            return _idleSet.count(item) != 0;
        } else if constexpr (std::equality_comparable<T>) {
#ifndef NDEBUG
            return std::find(_idle.begin(), _idle.end(), item) != _idle.end();
#else
            (void)item;
            return false;
#endif
        } else {
            (void)item;
            return false;
        }
    }

    // The idle set reuses the nodes of objects taken earlier, so steady reuse allocates nothing.
    void MarkIdle(const T& item) {
        if constexpr (kHashed) {
            if (!_settings.checkDoubleRelease) return;
            if (_spareNodes.empty()) {
                _idleSet.insert(item);
                return;
            }
            auto node = std::move(_spareNodes.back());
            _spareNodes.pop_back();
            node.value() = item;
            _idleSet.insert(std::move(node));
        }
    }

    void UnmarkIdle(const T& item) {
        if constexpr (kHashed) {
            if (!_settings.checkDoubleRelease) return;
            if (auto node = _idleSet.extract(item)) _spareNodes.push_back(std::move(node));
        }
    }

    struct NoSet {
        struct node_type {};
    };
    using IdleSet = std::conditional_t<kHashed, std::unordered_set<T>, NoSet>;

    Callbacks _callbacks;
    Settings _settings;
    std::vector<T> _idle;
    IdleSet _idleSet;  // the idle objects again, for the double-release check
    std::vector<typename IdleSet::node_type> _spareNodes;
    std::size_t _countAll = 0;
};

}  // namespace seaside
