// ParseJson: one pass over the text with the library's event parser, building the ordered tree
// directly. The library's own tree builder looks every key up among the members already read
// (the ordered object is a list), which makes a large document quadratic; here members are
// appended, and a repeated key is found through a hash set once an object is no longer small.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/io/json.h"

namespace seaside {
namespace {

class DocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DocumentBuilder(JsonParseResult& result) : _result(result) {}

    bool null() { return Add(Json(nullptr)) != nullptr; }
    bool boolean(bool value) { return Add(Json(value)) != nullptr; }
    bool number_integer(number_integer_t value) { return Add(Json(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Add(Json(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Add(Json(value)) != nullptr; }
    bool string(string_t& value) { return Add(Json(std::move(value))) != nullptr; }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key) {
        Level& level = _levels.back();
        Json::object_t& members = level.container->get_ref<Json::object_t&>();
        if (IsTaken(level, members, key)) {
            Fail("duplicate key \"" + key + "\" in the object at " + PointerOfOpenObject());
            return false;
        }
        AppendMember(members, std::move(key), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        Fail(std::string(detail::WithoutExceptionId(error.what())), position);
        return false;
    }

private:
    // An open object or array; objects past a few members keep a set of their keys.
    struct Level {
        Json* container;
        std::unique_ptr<std::unordered_set<std::string>> keys;
    };
    static constexpr std::size_t SmallObject = 16;

    // Where the next value goes: the root, the end of the open array, or the member just keyed.
    Json* Add(Json value) {
        if (_levels.empty()) {
            _result.value = std::move(value);
            return &_result.value;
        }
        Json& container = *_levels.back().container;
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));  // elements move when the array grows
            return &elements.back();
        }
        Json& slot = container.get_ref<Json::object_t&>().back().second;
        slot = std::move(value);
        return &slot;
    }

    bool Open(Json container) {
        if (_levels.size() >= JsonMaxDepth) {
            Fail("the document is nested deeper than " + std::to_string(JsonMaxDepth) + " levels at " +
                 PointerOfOpenObject());
            return false;
        }
        Json* added = Add(std::move(container));
        _levels.push_back({added, nullptr});
        return true;
    }

    bool Close() {
        _levels.pop_back();
        return true;
    }

    static bool IsTaken(Level& level, const Json::object_t& members, const std::string& key) {
        if (!level.keys) {
            for (const auto& member : members)
                if (member.first == key) return true;
            if (members.size() < SmallObject) return false;
            level.keys = std::make_unique<std::unordered_set<std::string>>();
            for (const auto& member : members) level.keys->insert(member.first);
        }
        return !level.keys->insert(key).second;
    }

    // The JSON pointer of the innermost open container ("" for the root).
    std::string PointerOfOpenObject() const {
        std::string pointer;
        for (std::size_t i = 0; i + 1 < _levels.size(); ++i) {
            const Json& container = *_levels[i].container;
            pointer += '/';
            if (container.is_array()) {
                pointer += std::to_string(container.size() - 1);
            } else {
                for (const char c : container.get_ref<const Json::object_t&>().back().first)
                    pointer += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
            }
        }
        return pointer.empty() ? "the top" : pointer;
    }

    void Fail(std::string message, std::size_t position = 0) {
        _result.error = message.empty() ? "parse error" : std::move(message);
        _result.position = position;
    }

    JsonParseResult& _result;
    std::vector<Level> _levels;
};

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    DocumentBuilder builder(result);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/false);
    if (!ok || !result.error.empty()) {
        if (result.error.empty()) result.error = "parse error";
        result.value = Json(Json::value_t::discarded);
    }
    return result;
}

}  // namespace seaside
