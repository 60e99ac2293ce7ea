#pragma once
// RecordAccessors: the base of the accessor halves that the record generator writes for the saved
// records (docs/record-generator.md). A record derives from its generated half,
//     class ResourceData : public ResourceDataAccessors<ResourceData> { ... fields ... };
// which reaches the fields through the record and is befriended by it. Accessors are never saved:
// a record's JSON mapping (SEASIDE_JSON_RECORD) lists its fields only.
//
// The generator writes short names for common types; the ones that are not C++ keywords are
// declared here, as are the standard templates it writes without their namespace.
#include <any>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"

namespace seaside {

class RecordAccessors {
protected:
    using byte = std::uint8_t;
    using sbyte = std::int8_t;
    using uint = std::uint32_t;
    using ulong = std::uint64_t;
    using string = std::string;
    using object = std::any;
    using int8_t = std::int8_t;
    using uint8_t = std::uint8_t;
    using int16_t = std::int16_t;
    using uint16_t = std::uint16_t;
    using uint32_t = std::uint32_t;
    using int64_t = std::int64_t;
    using uint64_t = std::uint64_t;
    using any = std::any;
    template <class T>
    using vector = std::vector<T>;
    template <class T>
    using list = std::list<T>;
    template <class T>
    using set = std::set<T>;
    template <class K, class V>
    using map = std::map<K, V>;
    template <class K, class V>
    using unordered_map = std::unordered_map<K, V>;
};

}  // namespace seaside
