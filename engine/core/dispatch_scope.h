#pragma once
// DispatchScope: marks a call out to gameplay (an event raise, lifecycle and pause calls). Outside a
// frame, destruction and scene loads asked for while a scope is open wait until the outermost scope
// closes, as they wait for the end of a frame inside one: a callback never runs on an object that was
// freed under it, and the object holding the list being walked stays until the walk is over.
namespace seaside {

class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

}  // namespace seaside
