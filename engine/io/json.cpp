#include "engine/io/json.h"

namespace seaside {
namespace {

// nlohmann prefixes its messages with "[json.exception.<kind>.<id>] "; the log needs only the rest.
std::string_view WithoutExceptionId(std::string_view message) {
    if (message.starts_with("[json.exception.")) {
        if (const std::size_t end = message.find("] "); end != std::string_view::npos)
            return message.substr(end + 2);
    }
    return message;
}

void Fail(JsonParseResult& result, std::string_view message, std::size_t position) {
    result.value = Json(Json::value_t::discarded);
    result.error = WithoutExceptionId(message);
    if (result.error.empty()) result.error = "parse error";
    result.position = position;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        Fail(result, error.what(), error.byte);
    } catch (const Json::exception& error) {  // e.g. a number too large for a double
        Fail(result, error.what(), 0);
    }
    return result;
}

std::string ToIndentedText(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string ToCompactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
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

void ThrowNotAnObject(const char* typeName, const char* actual) {
    throw nlohmann::json::type_error::create(
        302, std::string(typeName) + " must be a JSON object, but is " + actual, nullptr);
}

void ThrowMemberError(const char* member, const nlohmann::json::exception& error) {
    const std::string_view inner = WithoutExceptionId(error.what());
    std::string message = std::string("/") + member;
    message.append(inner.starts_with('/') ? "" : ": ").append(inner);
    throw nlohmann::json::type_error::create(error.id, message, nullptr);
}

}  // namespace detail
}  // namespace seaside
