/*
 * Finds sold stats that nothing in a scene reads, by comparing names. FindUnreadStats walks each
 * non-null root, CollectReferences writes the fields of its components and descendants as JSON,
 * and CollectNames gathers the strings from that JSON into one shared set. Each sold stat is then
 * looked up in the set, so a reader under any root is enough.
 */
#include "game/economy/stat_reader_check.h"

#include <unordered_set>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace seaside {
namespace {

// Collects every reference a written field value names. A value reference that holds an inline
// value (useValue true) reads no asset, whatever it names.
void CollectNames(const Json& value, std::unordered_set<std::string>& names) {
    if (value.is_string()) {
        names.insert(value.get<std::string>());
    } else if (value.is_array()) {
        for (const Json& item : value) CollectNames(item, names);
    } else if (value.is_object()) {
        // A missing or non-boolean useValue counts as false, so the reference is kept. For
        // example, {"useValue": true, "_assetReference": "Speed"} adds nothing, while the same
        // object with false adds "Speed".
        const auto inline_ = value.find("useValue");
        const bool inlineValue = inline_ != value.end() && inline_->is_boolean() && inline_->get<bool>();
        for (const auto& [key, item] : value.items()) {
            if (inlineValue && (key == "assetReference" || key == "_assetReference")) continue;
            CollectNames(item, names);
        }
    }
}

void CollectReferences(const GameObject& object, std::unordered_set<std::string>& names) {
    for (const auto& component : object.Components()) {
        Component& target = *component;
        target.GetType().ForEachField([&](const FieldInfo& field) {
            void* host = Registry::FieldHost(field, target);
            if (host && field.ops.write) CollectNames(field.ops.write(field.address(host)), names);
        });
    }
    for (const Transform* child : object.GetTransform().Children()) CollectReferences(child->GetGameObject(), names);
}

}  // namespace

std::vector<std::string> FindUnreadStats(const std::vector<SoldStat>& sold, const std::vector<GameObject*>& roots) {
    std::unordered_set<std::string> names;
    for (const GameObject* root : roots)
        if (root) CollectReferences(*root, names);
    std::vector<std::string> problems;
    for (const SoldStat& stat : sold) {
        // An entry without an asset is passed over here, as StatUpgradeGroup::CheckContent reports
        // it. A stat sold in two places gives two messages.
        if (!stat.stat || names.contains(stat.stat->Name())) continue;
        problems.push_back("stat \"" + stat.id + "\" sold by " + stat.groupFile + " at " + stat.pointer +
                           " is read by no component of the level");
    }
    return problems;
}

}  // namespace seaside
