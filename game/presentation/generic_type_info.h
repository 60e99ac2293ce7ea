#pragma once
// GenericTypeInfo: names a generic kind by text, "TypeName<Arg1,Arg2>". A closed generic kind is
// found among the registered kinds and their bases by that exact name (generic instantiations are
// not registered by name themselves, their concrete subclasses are).
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace seaside {

struct GenericTypeInfo {
    SEASIDE_RECORD(GenericTypeInfo)

public:
    std::string TypeName;
    std::vector<std::string> GenericParameterTypeNames;

    // The closed kind, or nullptr when TypeName is empty or no registered kind has that name.
    const TypeInfo* GetGenericType() const;
    // Empty when TypeName is empty; otherwise "TypeName<A,B>".
    std::string ToString() const;
};

}  // namespace seaside
