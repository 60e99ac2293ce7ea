#pragma once
// ILoadable: a scene component that restores its state from the save when the gameplay scene is
// created. SceneObjectsDataLoader calls Load() on every one of them, lowest LoadOrder first.
#include "engine/core/type_macros.h"

namespace seaside {

class ILoadable {
    SEASIDE_INTERFACE(ILoadable)

public:
    virtual ~ILoadable() = default;
    // Position in the loading sequence; lower loads first.
    virtual int LoadOrder() const = 0;
    virtual void Load() = 0;
};

}  // namespace seaside
