#pragma once
// Reading saved values member by member (included by json.h; use FromJson and the record macros).
//
// Saved data is outside input: one bad member must not cost the others. So a record is read member
// by member, and a member whose value does not fit keeps the record's initial value, with an error
// that names the member (a JSON pointer below the value being read) and the value found:
//
//   saved entry "gameData": /resourceData/resources/money is "lots" (type must be number, but is
//   string); it reads as its default
//
// - record members (SEASIDE_JSON_RECORD): a bad member keeps its initial value;
// - map entries (std::map<std::string, V>, and maps that read through ReadMapEntry): a bad entry is
//   left out, so the owner treats it as absent;
// - array elements (std::vector): a bad element reads as a default-constructed element, so the
//   others keep their positions;
// - integers never wrap: a value beyond the range of the member's type reads as the nearest end of
//   the range, a fraction reads without it, each with a warning;
// - bool members take only true and false; a JSON boolean read into a number converts (1 or 0);
// - a member the record does not list is ignored with a warning (it will not be written back).
//
// Each of these counts as a problem of the read (FromJson reports the count, and a running total
// per thread is kept), so the owner of the text can keep a copy of it before the adjusted values
// are written back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace seaside::detail {

// The members being read, innermost last, for the messages. One stack per thread; nothing is
// allocated for a read that finds no problem once the stack has grown.
class JsonReadPath {
public:
    explicit JsonReadPath(std::string_view name);
    explicit JsonReadPath(std::size_t index);
    ~JsonReadPath();
    JsonReadPath(const JsonReadPath&) = delete;
    JsonReadPath& operator=(const JsonReadPath&) = delete;

    // "/resourceData/resources/money" ("" at the top), '~' and '/' escaped as in JSON pointers.
    static std::string Current();
};

// One FromJson call: what is read (for the messages) and how many problems were reported.
class JsonReadScope {
public:
    explicit JsonReadScope(std::string_view what);
    ~JsonReadScope();
    JsonReadScope(const JsonReadScope&) = delete;
    JsonReadScope& operator=(const JsonReadScope&) = delete;

    int Problems() const { return _problems; }
    static void CountProblem();
    static std::string_view What();
    // Problems reported on this thread so far, in every read.
    static std::uint64_t TotalProblems();

private:
    std::string_view _what;
    int _problems = 0;
    JsonReadScope* _outer;
};

// nlohmann prefixes its messages with "[json.exception.<kind>.<id>] "; the log needs only the rest.
std::string_view WithoutExceptionId(std::string_view message);

// Warnings for a value that was replaced by its default, or an integer that was adjusted.
void WarnBadValue(const std::string& valueText, std::string_view reason);
void WarnAdjustedInteger(const std::string& valueText, std::string_view why, const std::string& result);
void WarnUnknownMember(std::string_view name);
[[noreturn]] void ThrowWrongType(const char* expected, const char* actual);
[[noreturn]] void ThrowNotAnObject(const char* typeName, const char* actual);

template <class BasicJsonType>
std::string ValueText(const BasicJsonType& json) {
    std::string text = json.dump(-1, ' ', false, BasicJsonType::error_handler_t::replace);
    constexpr std::size_t Longest = 80;
    if (text.size() > Longest) text.resize(Longest), text += "...";
    return text;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
std::string IntegerRangeText() {
    return std::to_string(std::numeric_limits<T>::min()) + " to " + std::to_string(std::numeric_limits<T>::max());
}

// An integer of type T from any JSON number, never wrapping.
template <class BasicJsonType, class T>
void ReadInteger(const BasicJsonType& json, T& out) {
    using Limits = std::numeric_limits<T>;
    if (json.is_boolean()) {
        out = json.template get<bool>() ? 1 : 0;
        return;
    }
    if (json.is_number_unsigned()) {
        const auto value = json.template get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(Limits::max())) {
            out = Limits::max();
            WarnAdjustedInteger(ValueText(json), "is out of range (" + IntegerRangeText<T>() + ")",
                                std::to_string(out));
            return;
        }
        out = static_cast<T>(value);
        return;
    }
    if (json.is_number_integer()) {
        const auto value = json.template get<std::int64_t>();
        const bool below = Limits::is_signed ? value < static_cast<std::int64_t>(Limits::min()) : value < 0;
        const bool above = value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max());
        if (below || above) {
            out = below ? Limits::min() : Limits::max();
            WarnAdjustedInteger(ValueText(json), "is out of range (" + IntegerRangeText<T>() + ")",
                                std::to_string(out));
            return;
        }
        out = static_cast<T>(value);
        return;
    }
    if (json.is_number_float()) {
        const long double value = json.template get<double>();
        const long double whole = std::trunc(value);
        if (whole < static_cast<long double>(Limits::min()) || whole > static_cast<long double>(Limits::max())) {
            out = whole < 0 ? Limits::min() : Limits::max();
            WarnAdjustedInteger(ValueText(json), "is out of range (" + IntegerRangeText<T>() + ")",
                                std::to_string(out));
            return;
        }
        out = static_cast<T>(whole);
        if (whole != value) WarnAdjustedInteger(ValueText(json), "is not a whole number", std::to_string(out));
        return;
    }
    ThrowWrongType("number", json.type_name());
}

template <class BasicJsonType, class T>
void ReadValue(const BasicJsonType& json, T& out);

// Reads one member (or map entry) into `member`; on a value that does not fit, warns, leaves
// `member` as it was and returns false.
template <class BasicJsonType, class Member, class Name>
bool ReadMember(const BasicJsonType& json, Member& member, const Name& name) {
    const JsonReadPath place(name);
    try {
        ReadValue(json, member);
        return true;
    } catch (const nlohmann::json::exception& error) {
        WarnBadValue(ValueText(json), error.what());
        return false;
    }
}

// One entry of a map: true if it was read (a bad entry is reported and left out).
template <class BasicJsonType, class V>
bool ReadMapEntry(const BasicJsonType& value, V& entry, std::string_view key) {
    return ReadMember(value, entry, key);
}

// Members of a record's JSON that the record does not list (`names`).
template <class BasicJsonType, std::size_t N>
void ReportUnknownMembers(const BasicJsonType& json, const char* const (&names)[N]) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool listed = false;
        for (const char* name : names) listed = listed || it.key() == name;
        if (!listed) WarnUnknownMember(it.key());
    }
}

template <class BasicJsonType, class T>
void ReadValue(const BasicJsonType& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) ThrowWrongType("boolean", json.type_name());
        out = json.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, out);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            ReadValue(json, value);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) ThrowWrongType("array", json.type_name());
        out.clear();
        out.reserve(json.size());
        std::size_t index = 0;
        for (const auto& element : json) {
            typename T::value_type value{};
            ReadMember(element, value, index++);
            out.push_back(std::move(value));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) ThrowWrongType("object", json.type_name());
        out.clear();
        for (const auto& [key, value] : json.items()) {
            typename T::mapped_type entry{};
            if (ReadMapEntry(value, entry, key)) out.insert_or_assign(key, std::move(entry));
        }
    } else if constexpr (nlohmann::detail::is_basic_json<T>::value) {
        out = json;
    } else {
        json.get_to(out);  // records read their own members through ReadMember
    }
}

}  // namespace seaside::detail
