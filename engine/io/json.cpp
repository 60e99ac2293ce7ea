#include "engine/io/json.h"

#include <algorithm>

namespace seaside {

std::string ToIndentedText(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string ToCompactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The library's own serializer, started one level in, writes the bytes that dump(2) writes for a
// member of the top-level object.
std::string IndentedMemberText(const std::string& key, const Json& value) {
    std::string text = "  ";
    {
        nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                                                  Json::error_handler_t::replace);
        writer.dump(Json(key), false, false, 0);
        text += ": ";
        writer.dump(value, true, false, 2, 2);
    }  // the serializer flushes its buffer when it goes
    return text;
}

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
