#pragma once
// WiredEvent<Args...>: an event whose calls are set up in content (target, public method by name,
// optional fixed argument) plus listeners added in code. Invoke runs the wired calls first, then the
// code listeners. A wired call without a fixed argument receives the event's first argument.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/registry.h"

namespace seaside {

struct WiredCall {
    Ref<Object> target;
    std::string method;
    Variant argument;        // std::monostate: pass the event's own argument (if any)
    mutable const MethodInfo* bound = nullptr;
};

class WiredEventBase {
public:
    const std::vector<WiredCall>& Calls() const { return _calls; }
    // Adds a call by name (content does this through the field reader). False for an unknown method.
    bool AddCall(Object* target, std::string method, Variant argument = {});
    void ClearCalls() { _calls.clear(); }

    static const MethodInfo* Bind(const Object& target, const std::string& method);

protected:
    void InvokeCalls(const Variant& eventArgument) const;

private:
    template <class, class>
    friend struct FieldTraits;
    std::vector<WiredCall> _calls;
};

template <class... Args>
class WiredEvent : public WiredEventBase {
public:
    void Invoke(Args... args) {
        const DispatchScope scope;  // a call may destroy the object that holds this event
        InvokeCalls(FirstArgument(args...));
        _listeners.Raise(args...);
    }

    template <class T>
    void AddListener(T* target, void (T::*member)(Args...)) {
        _listeners.Subscribe(target, member);
    }
    template <class F>
    void AddListener(SubscriptionKey key, F&& callable) {
        _listeners.Subscribe(key, std::forward<F>(callable));
    }
    template <class T>
    void RemoveListener(T* target, void (T::*member)(Args...)) {
        _listeners.Unsubscribe(target, member);
    }
    void RemoveListener(const SubscriptionKey& key) { _listeners.Unsubscribe(key); }
    void RemoveAllListeners() { _listeners.Clear(); }
    std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    static Variant FirstArgument() { return {}; }
    template <class A, class... Rest>
    static Variant FirstArgument(const A& a, const Rest&...) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                      std::is_same_v<D, std::string>) {
            return Variant(a);
        } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
            return Variant(Ref<Object>(const_cast<Object*>(static_cast<const Object*>(a))));
        } else {
            return {};
        }
    }

    Event<Args...> _listeners;
};

namespace detail {
bool ReadWiredCalls(std::vector<WiredCall>& calls, const Json& j, LoadContext& ctx, const std::string& pointer);
Json WriteWiredCalls(const std::vector<WiredCall>& calls);
void CopyWiredCalls(const std::vector<WiredCall>& source, std::vector<WiredCall>& target, const CopyContext& ctx);
}  // namespace detail

// Authored as a list of calls: [{"target": "<path>", "method": "Play", "argument": 1.5}].
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_base_of_v<WiredEventBase, T>>> {
    static std::string TypeName() { return "list of wired calls"; }
    static bool Read(T& f, const Json& j, LoadContext& ctx, const std::string& p) {
        return detail::ReadWiredCalls(f._calls, j, ctx, p);
    }
    static Json Write(const T& f) { return detail::WriteWiredCalls(f._calls); }
    static void Copy(const T& s, T& t, const CopyContext& ctx) { detail::CopyWiredCalls(s._calls, t._calls, ctx); }
};

}  // namespace seaside
