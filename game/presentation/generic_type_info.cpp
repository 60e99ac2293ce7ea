/*
 * Resolves a generic kind written as text to its type record: ToString builds the closed name, and
 * GetGenericType tries it as a registered name before searching the bases of the registered types.
 */
#include "game/presentation/generic_type_info.h"

namespace seaside {
namespace {

// Depth-first: the type itself is tested before its bases, and the first match ends the search.
const TypeInfo* FindAmongBases(const TypeInfo& type, const std::string& name) {
    if (type.name == name) return &type;
    for (const TypeInfo* base : type.bases)
        if (const TypeInfo* found = FindAmongBases(*base, name)) return found;
    return nullptr;
}

}  // namespace

std::string GenericTypeInfo::ToString() const {
    if (TypeName.empty()) return {};
    std::string text = TypeName + "<";
    // The comma goes before each argument but the first, without a space: Pair with A and B gives
    // "Pair<A,B>", and no arguments give "Pair<>".
    for (std::size_t i = 0; i < GenericParameterTypeNames.size(); ++i)
        text += (i ? "," : "") + GenericParameterTypeNames[i];
    return text + ">";
}

const TypeInfo* GenericTypeInfo::GetGenericType() const {
    if (TypeName.empty()) return nullptr;
    const std::string closed = ToString();
    if (const TypeInfo* direct = Registry::Find(closed)) return direct;
    for (const TypeInfo* type : Registry::All())
        if (const TypeInfo* found = FindAmongBases(*type, closed)) return found;
    return nullptr;
}

SEASIDE_REGISTER(GenericTypeInfo) {
    t.Field("TypeName", &GenericTypeInfo::TypeName)
        .Field("GenericParameterTypeNames", &GenericTypeInfo::GenericParameterTypeNames);
}

}  // namespace seaside
