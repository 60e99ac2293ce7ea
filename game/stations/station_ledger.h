#pragma once
// StationLedger: what the run's stations and shelves did, for the run summary: the products each
// processing station finished (by the station's object name, in the order stations first finished
// one) and the products carriers put on shelves. Counted from zero at start-up; Reset starts a new
// count (a fresh world, a new run).
#include <string>
#include <utility>
#include <vector>

namespace seaside::StationLedger {

void RecordProductMade(const std::string& station);
void RecordShelved(const std::string& shelf);
void RecordSold(const std::string& shelf);  // a shelf handed a product to a customer
void Reset();

long long ProductsMade(const std::string& station);
long long ProductsMade();  // all stations
long long ItemsShelved(const std::string& shelf);
long long ItemsShelved();  // all shelves
long long ItemsSold(const std::string& shelf);
long long ItemsSold();  // all shelves
const std::vector<std::pair<std::string, long long>>& ProductsMadePerStation();

// "products made: CookingPlace 4, CanningMachine 1" ("products made: none"),
// "items shelved: 5, sold from shelves: 2".
std::vector<std::string> RunSummaryLines();

}  // namespace seaside::StationLedger
