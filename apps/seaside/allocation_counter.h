#pragma once
// Counts the heap allocations the seaside executable makes, so the run report can say how many a
// frame makes after warm-up. Only the executable links allocation_counter.cpp (it replaces the
// global operator new); libraries and tests keep the standard one.
#include <cstdint>

namespace seaside::app {
std::uint64_t HeapAllocationCount();
}
