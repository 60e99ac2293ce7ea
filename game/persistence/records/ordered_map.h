#pragma once
// OrderedMap<V>: a map from string keys to V that iterates in the order in which keys were first
// added, as the save file lists them. Looking up an existing key allocates nothing; references to
// values stay valid until their entry is erased (nested maps can be held while others are added).
// Converts to and from a JSON object in that order.
#include <cstddef>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/io/json.h"

namespace seaside {

template <class V>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<const std::string, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<std::string, V>> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }
    OrderedMap(const OrderedMap& other) : _entries(other._entries) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);  // list assignment would assign the const keys
        return *this;
    }
    // The index points into the list's nodes, which a move hands over intact.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // The value under key; a missing key is added at the end with a default value.
    V& operator[](std::string_view key) {
        if (const auto found = _index.find(key); found != _index.end()) return found->second->second;
        _entries.emplace_back(std::string(key), V{});
        const iterator added = std::prev(_entries.end());
        _index.emplace(std::string_view(added->first), added);
        return added->second;
    }
    // The value under key; a missing key is a programming error (std::out_of_range).
    V& at(std::string_view key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(std::string_view key) const {
        const auto found = _index.find(key);
        if (found == _index.end()) throw std::out_of_range("OrderedMap has no key " + std::string(key));
        return found->second->second;
    }

    iterator find(std::string_view key) {
        const auto found = _index.find(key);
        return found == _index.end() ? _entries.end() : found->second;
    }
    const_iterator find(std::string_view key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? _entries.cend() : const_iterator(found->second);
    }
    bool contains(std::string_view key) const { return _index.contains(key); }

    // Removes the entry under key; the others keep their order. Returns the number removed (0 or 1).
    std::size_t erase(std::string_view key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return 0;
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    void Reindex() {
        _index.clear();
        for (iterator it = _entries.begin(); it != _entries.end(); ++it)
            _index.emplace(std::string_view(it->first), it);
    }

    std::list<value_type> _entries;
    std::unordered_map<std::string_view, iterator> _index;  // views of the keys held by _entries
};

template <class BasicJsonType, class V,
          std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& json, const OrderedMap<V>& map) {
    json = BasicJsonType::object();
    using Object = typename BasicJsonType::object_t;
    Object& members = json.template get_ref<Object&>();
    if constexpr (requires(Object& o) {
                      o.reserve(std::size_t{});
                      o.emplace_back(std::string(), BasicJsonType());
                  }) {
        // An insertion-ordered JSON object is a list of members: the keys are already unique, so
        // appending skips the library's key-by-key lookup (quadratic for large maps).
        members.reserve(map.size());
        for (const auto& [key, value] : map) members.emplace_back(key, BasicJsonType(value));
    } else {
        for (const auto& [key, value] : map) json[key] = value;
    }
}

// An object's members become entries in the object's order. An entry whose value does not fit is
// left out with a warning naming its key and value (engine/io/json_read.h), so its owner treats it
// as absent; the other entries are kept.
template <class BasicJsonType, class V,
          std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& json, OrderedMap<V>& map) {
    if (!json.is_object()) detail::ThrowNotAnObject("OrderedMap", json.type_name());
    map.clear();
    for (const auto& [key, value] : json.items()) {
        V entry{};
        if (detail::ReadMapEntry(value, entry, key)) map[key] = std::move(entry);
    }
}

}  // namespace seaside
