/*
 * Converts the amounts to JSON text and back, accepting a record whole or not at all.
 */
#include "game/debug/debug_menu_save_data.h"

#include "engine/core/registry.h"

namespace seaside {

namespace {
constexpr const char* AmountsKey = "ResourcesAddAmounts";
}

std::string Debug_MenuSaveData::ToJson() const {
    Json json = Json::object();
    // The assignment yields the member stored in json, so filling amounts fills the record itself.
    Json& amounts = json[AmountsKey] = Json::object();
    for (const auto& [id, text] : ResourcesAddAmounts) amounts[id] = text;
    return json.dump();
}

// A missing member reads as an empty map (as a record made by the constructor would be).
std::optional<Debug_MenuSaveData> Debug_MenuSaveData::FromJson(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // turns into none.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Debug_MenuSaveData data;
    const auto member = json.find(AmountsKey);
    if (member == json.end() || member->is_null()) return data;
    if (!member->is_object()) return std::nullopt;
    for (const auto& [id, value] : member->items()) {
        // One wrong value rejects the whole record: "100" is accepted, the bare number 100 is not.
        if (!value.is_string()) return std::nullopt;
        data.ResourcesAddAmounts[id] = value.get<std::string>();
    }
    return data;
}

}  // namespace seaside
