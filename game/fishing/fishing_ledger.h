#pragma once
// FishingLedger: the fish caught during the run, per kind (by the kind's Name), in the order each
// kind was first caught. A fish counts once per life, when it is caught (its own progress or a net
// it swam into). Counted from zero at start-up; Reset starts a new count.
#include <string>
#include <utility>
#include <vector>

namespace seaside {
class FishType;
}

namespace seaside::FishingLedger {

void CountCaught(const FishType* type);
void Reset();

// {kind name, fish caught}, first caught kind first; a kind without a name counts as "unknown".
const std::vector<std::pair<std::string, long long>>& CaughtByKind();
int Caught(const std::string& kindName);
int CaughtTotal();

// "fish caught: Mackerel 12, Tuna 3" ("fish caught: none").
std::vector<std::string> RunSummaryLines();

}  // namespace seaside::FishingLedger
