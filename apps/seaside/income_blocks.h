#pragma once
// IncomeBlocks: the money a run earned in each block of simulated time (300 s), from the run's
// count of money collected. A block ends at the first frame that reaches its end; the money of
// that frame counts in it. The last block may be shorter; every block together sum to the money
// collected in the run.
#include <vector>

namespace seaside::app {

class IncomeBlocks {
public:
    static constexpr double kBlockSeconds = 300;

    // plannedSeconds: how long the run may last, so the blocks are reserved before it starts.
    explicit IncomeBlocks(double plannedSeconds = 0);
    // After each frame: the simulated time and the money collected since the run began.
    void AfterFrame(double now, long long collected);
    // At the end: the last, shorter block is closed when some time has passed in it.
    void Finish(double now, long long collected);

    const std::vector<long long>& Blocks() const { return _blocks; }
    // Seconds the last block covers (kBlockSeconds unless the run ended inside it).
    double LastBlockSeconds() const { return _lastBlockSeconds; }

private:
    void Close(long long collected);

    std::vector<long long> _blocks;
    long long _collectedAtBlockStart = 0;
    double _lastBlockSeconds = kBlockSeconds;
};

}  // namespace seaside::app
