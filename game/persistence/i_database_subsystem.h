#pragma once
// IDatabaseSubsystem: one slice of a database's saved record (resources, stat upgrade levels,
// settings). The database calls Download() after the record was read and Upload() before it is
// put back; the subsystem raises Updated() whenever its state changes, which marks the save dirty.
#include "engine/core/event.h"
#include "engine/core/type_macros.h"

namespace seaside {

class IDatabaseSubsystem {
    SEASIDE_INTERFACE(IDatabaseSubsystem)

public:
    virtual ~IDatabaseSubsystem() = default;
    virtual Event<>& Updated() = 0;
    // Reads the subsystem's state from GameDatabase::GameData().
    virtual void Download() = 0;
    // Writes the subsystem's state into GameDatabase::GameData().
    virtual void Upload() = 0;
};

}  // namespace seaside
