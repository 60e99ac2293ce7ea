#pragma once
// CounterSaveData: the saved record of a counting quest while it runs, {"Count": n}.
#include <cstdint>

#include "engine/core/registry.h"
#include "engine/io/json.h"

namespace seaside {

struct CounterSaveData {
    SEASIDE_RECORD(CounterSaveData)

public:
    std::int32_t Count = 0;

    bool operator==(const CounterSaveData&) const = default;
};

SEASIDE_JSON_RECORD_NON_INTRUSIVE(CounterSaveData, Count)

}  // namespace seaside
