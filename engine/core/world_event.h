#pragma once
// WorldEvent<Tag, Args...>: an Event (engine/core/event.h) that reads like a static one but belongs to
// the current world, so a new world starts with no listeners of the last one and two worlds never
// hear each other. The tag, a type of the owner's own, tells apart two events of one signature.
#include <utility>

#include "engine/core/event.h"
#include "engine/core/world_local.h"

namespace seaside {

template <class Tag, class... Args>
class WorldEvent {
public:
    Event<Args...>& Get() const { return _event.Get(); }

    template <class... A>
    void Subscribe(A&&... a) const { Get().Subscribe(std::forward<A>(a)...); }
    template <class... A>
    void Unsubscribe(A&&... a) const { Get().Unsubscribe(std::forward<A>(a)...); }
    bool IsSubscribed(const SubscriptionKey& key) const { return Get().IsSubscribed(key); }
    std::size_t Count() const { return Get().Count(); }
    bool Empty() const { return Get().Empty(); }
    void Clear() const { Get().Clear(); }
    void Raise(Args... args) const { Get().Raise(args...); }
    void operator()(Args... args) const { Get().Raise(args...); }

private:
    [[no_unique_address]] WorldLocal<Event<Args...>, Tag> _event;
};

}  // namespace seaside
