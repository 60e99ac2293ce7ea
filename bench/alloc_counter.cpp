#include "alloc_counter.h"

// The counting operator new is the executable's own (apps/seaside/allocation_counter.cpp), linked
// into every benchmark as well.
#include "apps/seaside/allocation_counter.h"

std::uint64_t bench::AllocationCount() { return seaside::app::HeapAllocationCount(); }
