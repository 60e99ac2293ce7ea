#pragma once
// IResetable: a steering piece that can be switched off to a neutral state (ResetValues) and back
// on (RevertValues), all at once through the CarReseter on its object.
#include "engine/core/type_macros.h"

namespace seaside {

class IResetable {
    SEASIDE_INTERFACE(IResetable)

public:
    virtual ~IResetable() = default;
    virtual void ResetValues() = 0;
    virtual void RevertValues() = 0;
};

}  // namespace seaside
