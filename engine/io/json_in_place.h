#pragma once
// Writing a value into a JSON tree that already holds an earlier version of it, reusing the tree's
// nodes and strings: a periodic save of records whose shape stays the same allocates nothing.
//
//   Json held = ToJson(record);
//   ...                                           // the record changes
//   bool changed = WriteJsonInPlace(held, record); // held == Json(record), false when it already was
//
// The result is always exactly Json(value): the same types (1 and 1.0 differ, so do 0.0 and -0.0,
// which write different text) and the same member order. Written in place: records listed with
// SEASIDE_JSON_RECORD, std::string, std::vector, maps with string keys (std::map, and any map type
// with `key_type` std::string that converts to a JSON object in its iteration order), std::optional
// and JSON values. A value of another type, a record whose held members are not its own in order,
// or a map whose keys differ is converted whole (Json(value)) and assigned; scalars so converted
// allocate nothing.
//
// Included by json.h; include that.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace seaside {

using Json = nlohmann::ordered_json;

// Equal values that also write the same text: the library's == takes 1 and 1.0 (and 0.0 and -0.0)
// for equal.
bool SameJsonValue(const Json& a, const Json& b);

template <class T>
bool WriteJsonInPlace(Json& target, const T& value);

namespace detail {

template <class T>
struct IsInPlaceVector : std::false_type {};
template <class T, class A>
struct IsInPlaceVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

template <class T>
struct IsInPlaceOptional : std::false_type {};
template <class T>
struct IsInPlaceOptional<std::optional<T>> : std::true_type {};

template <class T>
concept StringKeyedMap = requires(const T& map) {
    typename T::mapped_type;
    requires std::is_same_v<typename T::key_type, std::string>;
    map.begin()->first;
    map.size();
};

// Any value converted whole, assigned only when it differs.
template <class T>
bool AssignJsonIfDifferent(Json& target, const T& value) {
    Json fresh(value);
    if (SameJsonValue(target, fresh)) return false;
    target = std::move(fresh);
    return true;
}

bool WriteJsonValueInPlace(Json& target, const Json& value);
bool WriteJsonStringInPlace(Json& target, const std::string& value);

template <class Map>
bool WriteJsonMapInPlace(Json& target, const Map& map) {
    if (!target.is_object() || target.size() != map.size()) return AssignJsonIfDifferent(target, map);
    auto& members = target.get_ref<Json::object_t&>();
    auto member = members.begin();
    for (const auto& entry : map) {
        if (member->first != entry.first) return AssignJsonIfDifferent(target, map);
        ++member;
    }
    bool changed = false;
    member = members.begin();
    for (const auto& entry : map) changed |= WriteJsonInPlace((member++)->second, entry.second);
    return changed;
}

template <class Vector>
bool WriteJsonVectorInPlace(Json& target, const Vector& items) {
    if (!target.is_array()) return AssignJsonIfDifferent(target, items);
    auto& elements = target.get_ref<Json::array_t&>();
    bool changed = elements.size() != items.size();
    elements.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) changed |= WriteJsonInPlace(elements[i], items[i]);
    return changed;
}

// The members of a record written in order by SEASIDE_JSON_RECORD: each held member in turn must
// be the record's next one, else the record is converted whole (Finished() false).
class JsonMemberWriter {
public:
    explicit JsonMemberWriter(Json& target) : _target(target), _matches(target.is_object()) {}

    template <class T>
    void Member(const char* name, const T& value) {
        if (!_matches) return;
        auto& members = _target.get_ref<Json::object_t&>();
        if (_next >= members.size()) {
            _matches = false;
            return;
        }
        auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(_next));
        if (member.first != name) {
            _matches = false;
            return;
        }
        ++_next;
        _changed |= WriteJsonInPlace(member.second, value);
    }
    bool Finished() const { return _matches && _next == _target.size(); }
    bool Changed() const { return _changed; }

private:
    Json& _target;
    bool _matches;
    bool _changed = false;
    std::size_t _next = 0;
};

}  // namespace detail

template <class T>
bool WriteJsonInPlace(Json& target, const T& value) {
    if constexpr (requires { seaside_json_write_in_place(target, value); }) {
        return seaside_json_write_in_place(target, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return detail::WriteJsonValueInPlace(target, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::WriteJsonStringInPlace(target, value);
    } else if constexpr (detail::IsInPlaceOptional<T>::value) {
        if (value) return WriteJsonInPlace(target, *value);
        if (target.is_null()) return false;
        target = nullptr;
        return true;
    } else if constexpr (detail::IsInPlaceVector<T>::value) {
        return detail::WriteJsonVectorInPlace(target, value);
    } else if constexpr (detail::StringKeyedMap<T>) {
        return detail::WriteJsonMapInPlace(target, value);
    } else {
        return detail::AssignJsonIfDifferent(target, value);
    }
}

}  // namespace seaside
