/*
 * Keeps the tallies in a plain list searched from the front, so lookups take time in proportion to
 * the number of names and the order of first use survives.
 */
#include "game/framework/named_counts.h"

#include <algorithm>

namespace seaside {

// An amount of 0 still creates an entry, which Text then lists as "name 0".
void NamedCounts::Add(const std::string& name, long long amount) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [&name](const auto& e) { return e.first == name; });
    if (found == _entries.end())
        _entries.emplace_back(name, amount);
    else
        found->second += amount;
}

long long NamedCounts::Of(const std::string& name) const {
    auto found = std::find_if(_entries.begin(), _entries.end(), [&name](const auto& e) { return e.first == name; });
    return found == _entries.end() ? 0 : found->second;
}

long long NamedCounts::Total() const {
    long long total = 0;
    for (const auto& entry : _entries) total += entry.second;
    return total;
}

std::string NamedCounts::Text() const {
    std::string text;
    for (const auto& [name, count] : _entries) text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

}  // namespace seaside
