#pragma once
// NamedCounts: counts kept by name, in the order each name was first counted ("Mackerel 12,
// Tuna 3"). The run's ledgers (fish caught per kind, products made per station, deliveries per
// assistant) are made of these.
#include <string>
#include <utility>
#include <vector>

namespace seaside {

class NamedCounts {
public:
    using Entries = std::vector<std::pair<std::string, long long>>;

    void Add(const std::string& name, long long amount = 1);
    void Clear() { _entries.clear(); }

    long long Of(const std::string& name) const;  // 0 for a name never counted
    long long Total() const;
    const Entries& All() const { return _entries; }
    // "Mackerel 12, Tuna 3", or "none" when nothing was counted.
    std::string Text() const;

private:
    Entries _entries;
};

}  // namespace seaside
