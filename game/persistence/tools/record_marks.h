#pragma once
// The marks a record's schema puts on its fields for the record generator. They exist only in the
// authoring tool: the game's records carry no trace of them.
namespace seaside::authoring {

// Visibility of a generated write accessor.
enum class Accessor { Public = 0, Private = 1 };

// Generate a read accessor.
struct GetAttribute {};

// Generate a write accessor with the given visibility, and a change event when observable.
// Reference fields (strings, maps, arrays, records held by reference) never get either.
class SetAttribute {
public:
    constexpr SetAttribute(enum Accessor accessor, bool observable)
        : _accessor(accessor), _observable(observable) {}

    constexpr enum Accessor Accessor() const { return _accessor; }
    constexpr bool Observable() const { return _observable; }

private:
    enum Accessor _accessor;
    bool _observable;
};

}  // namespace seaside::authoring
