#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace seaside {

std::string ToIndentedText(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string ToCompactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Appends to whichever string it is pointed at, so one serializer (and its buffers) serves every
// member text written on a thread.
class RetargetableOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    void write_character(char c) override { _text->push_back(c); }
    void write_characters(const char* s, std::size_t length) override { _text->append(s, length); }
    std::string* _text = nullptr;
};

struct MemberTextWriter {
    std::shared_ptr<RetargetableOutput> output = std::make_shared<RetargetableOutput>();
    nlohmann::detail::serializer<Json> writer{output, ' ', Json::error_handler_t::replace};
    Json key = std::string();
};

}  // namespace

// The library's own serializer, started one level in, writes the bytes that dump(2) writes for a
// member of the top-level object. It writes straight into `text` (it keeps no characters between
// its calls: each dump flushes what it buffered).
void WriteIndentedMemberText(std::string& text, const std::string& key, const Json& value) {
    thread_local MemberTextWriter state;
    text.assign("  ");
    state.output->_text = &text;
    state.key.get_ref<std::string&>().assign(key);
    state.writer.dump(state.key, false, false, 0);
    text += ": ";
    state.writer.dump(value, true, false, 2, 2);
    state.output->_text = nullptr;
}

std::string IndentedMemberText(const std::string& key, const Json& value) {
    std::string text;
    WriteIndentedMemberText(text, key, value);
    return text;
}

bool SameJsonValue(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            const auto& x = a.get_ref<const Json::object_t&>();
            const auto& y = b.get_ref<const Json::object_t&>();
            if (x.size() != y.size()) return false;
            for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
                if (i->first != j->first || !SameJsonValue(i->second, j->second)) return false;
            return true;
        }
        case Json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameJsonValue(a[i], b[i])) return false;
            return true;
        }
        case Json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return x == y && std::signbit(x) == std::signbit(y);
        }
        default:
            return a == b;
    }
}

namespace detail {

bool WriteJsonStringInPlace(Json& target, const std::string& value) {
    if (!target.is_string()) {
        target = value;
        return true;
    }
    std::string& held = target.get_ref<std::string&>();
    if (held == value) return false;
    held.assign(value);
    return true;
}

// Objects whose keys match in order and arrays are written element by element; anything else is
// copied.
bool WriteJsonValueInPlace(Json& target, const Json& value) {
    if (value.is_string()) return WriteJsonStringInPlace(target, value.get_ref<const std::string&>());
    if (value.is_array() && target.is_array())
        return WriteJsonVectorInPlace(target, value.get_ref<const Json::array_t&>());
    if (value.is_object() && target.is_object() && target.size() == value.size()) {
        auto& members = target.get_ref<Json::object_t&>();
        const auto& source = value.get_ref<const Json::object_t&>();
        auto member = members.begin();
        for (auto from = source.begin(); from != source.end(); ++from, ++member)
            if (member->first != from->first) return AssignJsonIfDifferent(target, value);
        bool changed = false;
        member = members.begin();
        for (auto from = source.begin(); from != source.end(); ++from, ++member)
            changed |= WriteJsonValueInPlace(member->second, from->second);
        return changed;
    }
    return AssignJsonIfDifferent(target, value);
}

}  // namespace detail

void AppendMember(Json::object_t& members, std::string key, Json value) {
    auto& list = static_cast<Json::object_t::Container&>(members);
    if (list.size() == list.capacity()) {
        // The keys are const, so the list's own growth would copy every member, value included.
        Json::object_t::Container grown;
        grown.reserve(std::max<std::size_t>(4, list.size() * 2));
        for (auto& member : list) grown.emplace_back(member.first, std::move(member.second));
        list.swap(grown);
    }
    list.emplace_back(std::move(key), std::move(value));
}

namespace detail {

void LogJsonConversionError(std::string_view what, std::string_view direction, const std::exception& error) {
    Log::Error(std::string("Cannot convert ")
                   .append(what)
                   .append(" ")
                   .append(direction)
                   .append(" JSON: ")
                   .append(WithoutExceptionId(error.what())));
}

}  // namespace detail
}  // namespace seaside
