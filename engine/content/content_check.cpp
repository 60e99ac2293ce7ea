/*
 * Turns the findings of one check into entries of the problem list shared by the whole validation,
 * while counting errors and warnings for this report alone. Lookups of origins and prefab
 * templates go through the loader the validator sets, and give null when there is none.
 */
#include "engine/content/content_check.h"

#include "engine/content/content_loader.h"
#include "engine/core/registry.h"

namespace seaside {

void ContentCheckReport::Error(const std::string& message) {
    // Severity is omitted, so the field's default, Error, applies.
    _sink.push_back({_where.file, _where.pointer, message});
    ++_count;
}

void ContentCheckReport::Warning(const std::string& message) { Warning(_where, message); }

void ContentCheckReport::Warning(const ContentLocation& where, const std::string& message) {
    _sink.push_back({where.file, where.pointer, message, ContentSeverity::Warning});
    ++_warningCount;
}

const ContentLocation* ContentCheckReport::OriginOf(const Object& object) const {
    return _loader ? _loader->OriginOf(object) : nullptr;
}

const GameObject* ContentCheckReport::PrefabTemplate(const std::string& path) const {
    if (!_loader) return nullptr;
    std::vector<ContentError> ignored;  // a broken prefab is reported by the validation itself
    return _loader->PrefabTemplate(path, ignored);
}

SEASIDE_REGISTER_INTERFACE(IContentCheck)

}  // namespace seaside
