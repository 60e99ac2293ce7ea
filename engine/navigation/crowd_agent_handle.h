#pragma once
// CrowdAgentHandle: a crowd slot with the generation it had when the agent was added. Removing the
// agent (or rebuilding the crowd) bumps the slot's generation, so an old handle reads as gone.
// Only engine/navigation uses it.
#include <cstdint>

namespace seaside {

struct CrowdAgentHandle {
    int index = -1;
    std::uint32_t generation = 0;
    bool operator==(const CrowdAgentHandle&) const = default;
};

}  // namespace seaside
