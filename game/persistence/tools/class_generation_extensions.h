#pragma once
// ClassGenerationExtensions: the short names the record generator writes for common types. The
// accessor halves it generates derive from RecordAccessors, which declares every short name that
// is not a C++ keyword (byte, sbyte, uint, ulong, string, object).
#include <map>
#include <string>

#include "game/persistence/tools/type_descriptor.h"

namespace seaside::authoring {

struct ClassGenerationExtensions {
    // Qualified C++ type name → short name. C++ has no decimal type, so "decimal" has no entry.
    static inline const std::map<std::string, std::string> typeToAlias{
        {"bool", "bool"},           {"std::uint8_t", "byte"},  {"char", "char"},
        {"double", "double"},       {"float", "float"},        {"int", "int"},
        {"std::int64_t", "long"},   {"std::any", "object"},    {"std::int8_t", "sbyte"},
        {"std::int16_t", "short"},  {"std::string", "string"}, {"std::uint32_t", "uint"},
        {"std::uint64_t", "ulong"},
    };

    // The short name of the type, or else its simple name.
    static std::string AliasKeyword(const TypeDescriptor& type) {
        const auto found = typeToAlias.find(type.QualifiedName());
        return found != typeToAlias.end() ? found->second : type.name;
    }
};

}  // namespace seaside::authoring
