#pragma once
// Event<Args...>: a code event. Subscribers are called in subscription order. A raise sees the
// subscriber list as it was when the raise began: handlers added during it are not called by it,
// handlers removed during it are still called by it. Raising allocates nothing. Objects destroyed by
// a handler outside a frame are freed once the raise returns (DispatchScope).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/dispatch_scope.h"

namespace seaside {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    template <class T>
    void Subscribe(T* target, void (T::*member)(Args...)) {
        Add(Handler(target, member));
    }
    template <class F>
    void Subscribe(SubscriptionKey key, F&& callable) {
        Add(Handler(key, std::forward<F>(callable)));
    }
    void Subscribe(void (*function)(Args...)) { Add(Handler(function)); }
    void Subscribe(Handler handler) { Add(std::move(handler)); }

    template <class T>
    void Unsubscribe(T* target, void (T::*member)(Args...)) {
        Remove(SubscriptionKey::Member(target, member));
    }
    void Unsubscribe(void (*function)(Args...)) { Remove(Handler(function).Key()); }
    // Removes the most recent live subscription with this key; does nothing when there is none.
    void Unsubscribe(const SubscriptionKey& key) { Remove(key); }

    bool IsSubscribed(const SubscriptionKey& key) const {
        for (const Entry& e : _entries)
            if (e.removedAt == 0 && e.handler->Key() == key) return true;
        return false;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : _entries) n += e.removedAt == 0 ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        if (_raising > 0) {
            for (Entry& e : _entries)
                if (e.removedAt == 0) e.removedAt = ++_sequence;
            _removedDuringRaise = true;
        } else {
            _entries.clear();
        }
    }

    void Raise(Args... args) {
        if (_entries.empty()) return;
        const DispatchScope scope;
        const std::uint64_t snapshot = ++_sequence;
        const std::size_t count = _entries.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            // Index, not reference: a handler may subscribe and grow the vector.
            if (_entries[i].addedAt >= snapshot) continue;
            const std::uint64_t removed = _entries[i].removedAt;
            if (removed != 0 && removed < snapshot) continue;
            // The handler lives in its own node, which stays put while the list grows during the call.
            const Handler* handler = _entries[i].handler.get();
            (*handler)(args...);
        }
        if (--_raising == 0 && _removedDuringRaise) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        std::unique_ptr<Handler> handler;
        std::uint64_t addedAt;
        std::uint64_t removedAt;  // 0 while subscribed
    };

    void Add(Handler handler) {
        _entries.push_back({std::make_unique<Handler>(std::move(handler)), ++_sequence, 0});
    }

    void Remove(const SubscriptionKey& key) {
        for (std::size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (e.removedAt == 0 && e.handler->Key() == key) {
                if (_raising > 0) {
                    e.removedAt = ++_sequence;
                    _removedDuringRaise = true;
                } else {
                    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return e.removedAt != 0; });
        _removedDuringRaise = false;
    }

    std::vector<Entry> _entries;
    std::uint64_t _sequence = 0;
    int _raising = 0;
    bool _removedDuringRaise = false;
};

}  // namespace seaside
