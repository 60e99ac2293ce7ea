#pragma once
// IProgressEvents: a source of progress (begin, change, cancel, complete), such as a trigger that
// fills while someone stands in it.
#include "engine/core/event.h"
#include "engine/core/type_macros.h"

namespace seaside {

class IProgressEvents {
    SEASIDE_INTERFACE(IProgressEvents)

public:
    virtual ~IProgressEvents() = default;
    virtual Event<>& OnProgressBegin() = 0;
    virtual Event<float>& OnProgressChange() = 0;
    virtual Event<float>& OnProgressCancel() = 0;
    virtual Event<>& OnProgressComplete() = 0;
};

}  // namespace seaside
