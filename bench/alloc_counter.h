#pragma once
// Counts heap allocations made through global operator new, so a benchmark can report
// allocations per iteration (state.counters["allocs/iter"]).
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}  // namespace bench

// Reports the allocations made between construction and Report() per iteration.
#define SEASIDE_COUNT_ALLOCS_BEGIN() const std::uint64_t seasideAllocsBefore = ::bench::AllocationCount()
#define SEASIDE_COUNT_ALLOCS_END(state)                                                         \
    (state).counters["allocs/iter"] = ::benchmark::Counter(                                     \
        static_cast<double>(::bench::AllocationCount() - seasideAllocsBefore) /                \
        static_cast<double>((state).iterations()))
