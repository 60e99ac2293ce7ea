#pragma once
// JSON for game code: a tree that keeps members in insertion order, parsing that returns errors
// instead of throwing, the two text layouts, and records converted by member name.
//
// Text layouts (both are nlohmann's own dump, fixed here so every file looks the same):
//   ToIndentedText: one member or element per line, two spaces per nesting level, ": " between
//     key and value, "," at line end, LF line ends, no trailing newline; empty containers stay
//     on one line as {} and []. Example:
//       {
//         "name": "boat",
//         "levels": [
//           1,
//           2
//         ],
//         "extra": {}
//       }
//   ToCompactText: no whitespace at all: {"name":"boat","levels":[1,2],"extra":{}}
// Both write UTF-8 as is (no \u escapes); invalid UTF-8 in a string is replaced by U+FFFD instead
// of failing. Floats are written as the shortest text that reads back to the same double; NaN
// and infinities become null. A float member is widened to double first (0.1f is written as
// 0.10000000149011612).
//
// Records: list the saved members once, in the order they should appear in the file.
//
//   struct UnlockRecord {
//       std::string id;
//       int paid = 0;
//       bool unlocked = false;
//       float cachedProgress = 0;  // not listed: never written, never read ("ignored")
//       SEASIDE_JSON_RECORD(UnlockRecord, id, paid, unlocked)
//   };
//   // or, outside the type, in its namespace: SEASIDE_JSON_RECORD_NON_INTRUSIVE(UnlockRecord, id, paid)
//
//   Json j = ToJson(record);                      // {"id": ..., "paid": ..., "unlocked": ...}
//   std::optional<UnlockRecord> r = FromJson<UnlockRecord>(j, "unlock record");
//
// A record is also written into a tree that holds an earlier version of it, in place
// (json_in_place.h): WriteJsonInPlace(held, record).
//
// Reading starts from a default-constructed record and goes member by member (json_read.h): members
// missing in the JSON keep their initial values, members the record does not list are ignored, and
// a member whose value does not fit keeps its initial value with a warning naming the member and
// the value (integers never wrap). Only a value that is not a record at all (an array where a
// record is expected) makes FromJson log an error and return none. A member the record does not
// list is ignored with a warning. Nested records, std::vector,
// std::map<std::string, T> and std::optional (none <-> null) convert as members too.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/io/json_in_place.h"
#include "engine/io/json_read.h"

namespace seaside {

struct JsonParseResult {
    Json value;                // discarded (null) on failure
    std::string error;         // empty on success; names line, column and what was found
    std::size_t position = 0;  // byte offset of the error
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Deepest nesting of objects and arrays that ParseJson accepts; a deeper document is an error
// (everything that walks a document recurses once per level).
inline constexpr std::size_t JsonMaxDepth = 256;

// Parses a whole text in one pass, linear in its size (comments are not allowed, trailing text is
// an error). Beyond the syntax, a key given twice in one object and nesting deeper than
// JsonMaxDepth are errors; the error then names the JSON pointer of the place.
JsonParseResult ParseJson(std::string_view text);

std::string ToIndentedText(const Json& json);
std::string ToCompactText(const Json& json);

// The lines of one member of a top-level object exactly as ToIndentedText writes them, without
// the separating ",\n": `  "key": value` (nested lines indented one level deeper).
std::string IndentedMemberText(const std::string& key, const Json& value);
// The same written into `text` (its old content replaced, its storage kept).
void WriteIndentedMemberText(std::string& text, const std::string& key, const Json& value);

// Appends a member to an object without looking the key up (the caller knows it is new). Growing
// the member list moves the values: a copy would recurse once per level of nesting.
void AppendMember(Json::object_t& members, std::string key, Json value);

namespace detail {
void LogJsonConversionError(std::string_view what, std::string_view direction, const std::exception& error);
}  // namespace detail

template <class T>
Json ToJson(const T& record, std::string_view what = "record") {
    try {
        return Json(record);
    } catch (const nlohmann::json::exception& error) {
        detail::LogJsonConversionError(what, "to", error);
        return Json();
    }
}

// Reads member by member (see above). `what` names the value in the messages; `problems`, when
// given, receives how many values were adjusted or replaced by their defaults (none counts as one).
template <class T>
std::optional<T> FromJson(const Json& json, std::string_view what = "record", int* problems = nullptr) {
    detail::JsonReadScope scope(what);
    std::optional<T> result;
    try {
        T value{};
        detail::ReadValue(json, value);
        result = std::move(value);
    } catch (const nlohmann::json::exception& error) {
        detail::LogJsonConversionError(what, "from", error);
        detail::JsonReadScope::CountProblem();
    }
    if (problems) *problems = scope.Problems();
    return result;
}

}  // namespace seaside

// none <-> null, so absent references inside records read and write as null.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            T read{};
            ::seaside::detail::ReadValue(json, read);
            value = std::move(read);
        }
    }
};
}  // namespace nlohmann

#define SEASIDE_JSON_DETAIL_TO(member) seaside_json[#member] = seaside_record.member;
#define SEASIDE_JSON_DETAIL_IN_PLACE(member) seaside_writer.Member(#member, seaside_record.member);
#define SEASIDE_JSON_DETAIL_NAME(member) #member,
#define SEASIDE_JSON_DETAIL_FROM(member)                                                \
    if (auto seaside_it = seaside_json.find(#member); seaside_it != seaside_json.end()) \
        ::seaside::detail::ReadMember(*seaside_it, seaside_record.member, #member);

#define SEASIDE_JSON_DETAIL_FUNCTIONS(prefix, Type, ...)                                                     \
    template <class BasicJsonType,                                                                           \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>            \
    prefix void to_json(BasicJsonType& seaside_json, const Type& seaside_record) {                           \
        seaside_json = BasicJsonType::object();                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SEASIDE_JSON_DETAIL_TO, __VA_ARGS__))                       \
    }                                                                                                        \
    template <class BasicJsonType,                                                                           \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>            \
    prefix void from_json(const BasicJsonType& seaside_json, Type& seaside_record) {                         \
        if (!seaside_json.is_object()) ::seaside::detail::ThrowNotAnObject(#Type, seaside_json.type_name()); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SEASIDE_JSON_DETAIL_FROM, __VA_ARGS__))                     \
        static constexpr const char* seaside_names[] = {                                                     \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SEASIDE_JSON_DETAIL_NAME, __VA_ARGS__))};               \
        ::seaside::detail::ReportUnknownMembers(seaside_json, seaside_names);                                \
    }                                                                                                        \
    prefix bool seaside_json_write_in_place(::seaside::Json& seaside_json, const Type& seaside_record) {     \
        ::seaside::detail::JsonMemberWriter seaside_writer(seaside_json);                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SEASIDE_JSON_DETAIL_IN_PLACE, __VA_ARGS__))                 \
        if (seaside_writer.Finished()) return seaside_writer.Changed();                                      \
        seaside_json = ::seaside::Json(seaside_record);                                                      \
        return true;                                                                                         \
    }

// Inside the record's definition (may name private members).
#define SEASIDE_JSON_RECORD(Type, ...) SEASIDE_JSON_DETAIL_FUNCTIONS(friend, Type, __VA_ARGS__)
// After the record's definition, in the record's namespace (public members only).
#define SEASIDE_JSON_RECORD_NON_INTRUSIVE(Type, ...) SEASIDE_JSON_DETAIL_FUNCTIONS(inline, Type, __VA_ARGS__)
