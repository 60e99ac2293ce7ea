#include "apps/seaside/income_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace seaside::app {
namespace {

// Reserving more than this is left to the rare growth of a very long run.
constexpr double kMostReservedBlocks = 4096;

}  // namespace

IncomeBlocks::IncomeBlocks(double plannedSeconds) {
    const double blocks = std::clamp(std::ceil(plannedSeconds / kBlockSeconds) + 1, 1.0, kMostReservedBlocks);
    _blocks.reserve(static_cast<std::size_t>(blocks));
}

void IncomeBlocks::AfterFrame(double now, long long collected) {
    while (now >= static_cast<double>(_blocks.size() + 1) * kBlockSeconds) Close(collected);
}

void IncomeBlocks::Finish(double now, long long collected) {
    AfterFrame(now, collected);
    const double started = static_cast<double>(_blocks.size()) * kBlockSeconds;
    if (now <= started) return;  // ended right at a block's end (or before any time passed)
    _lastBlockSeconds = now - started;
    Close(collected);
}

void IncomeBlocks::Close(long long collected) {
    _blocks.push_back(collected - _collectedAtBlockStart);
    _collectedAtBlockStart = collected;
}

}  // namespace seaside::app
