/*
 * Checks authored unlockables in three passes that append messages to one shared list. IndexIds
 * maps ids to entry positions and reports empty and duplicate ids; FindUnknownIds and CycleFinder
 * then resolve dependencies through that index, so it has to be built first. Nothing stops at the
 * first problem, and an empty result means that none was found.
 */
#include "game/economy/unlockable_data_check.h"

#include <unordered_map>

namespace seaside {
namespace {

// Callers append the rest of the pointer: EntryPath(2) + "/Id" gives "/_unlockables/2/Id".
std::string EntryPath(std::size_t index) {
    return "/_unlockables/" + std::to_string(index);
}

std::string Quoted(const std::string& id) {
    return "\"" + id + "\"";
}

using IdIndex = std::unordered_map<std::string, std::size_t>;

IdIndex IndexIds(std::span<const UnlockableDataObject> unlockables, std::vector<std::string>& problems) {
    IdIndex index;
    for (std::size_t i = 0; i < unlockables.size(); ++i) {
        const std::string& id = unlockables[i].Id;
        if (id.empty()) {
            problems.push_back("unlockable without an id at " + EntryPath(i) + "/Id");
            // Empty ids stay out of the index, so several of them aren't reported as duplicates of
            // each other too.
            continue;
        }
        // try_emplace keeps the existing entry, so dependencies resolve to the first holder of an
        // id. For ids A, B, A the entry at 2 is reported, with 0 named as the first.
        const auto [first, added] = index.try_emplace(id, i);
        if (!added)
            problems.push_back("duplicate unlockable id " + Quoted(id) + " at " + EntryPath(i) +
                               "/Id (first at " + EntryPath(first->second) + "/Id)");
    }
    return index;
}

// Reports every occurrence, so an id listed twice gives two messages with different positions.
void FindUnknownIds(std::span<const UnlockableDataObject> unlockables, const IdIndex& index,
                    std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < unlockables.size(); ++i) {
        const auto& groups = unlockables[i].Dependencies;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& ids = groups[g].UnlockableIds;
            for (std::size_t m = 0; m < ids.size(); ++m) {
                if (index.contains(ids[m])) continue;
                problems.push_back("unlockable " + Quoted(unlockables[i].Id) + " depends on unknown id " +
                                   Quoted(ids[m]) + " at " + EntryPath(i) + "/Dependencies/" +
                                   std::to_string(g) + "/UnlockableIds/" + std::to_string(m));
            }
        }
    }
}

// Depth-first search with an explicit stack (deep chains cost no call stack). A dependency that
// leads back to an entry still on the search path closes a cycle.
class CycleFinder {
public:
    // Flattens the groups into one edge list per entry, so a loop through any single group counts
    // as a cycle. Unknown ids get no edge; FindUnknownIds reports them.
    CycleFinder(std::span<const UnlockableDataObject> unlockables, const IdIndex& index)
        : _unlockables(unlockables), _edges(unlockables.size()), _state(unlockables.size(), State::New) {
        for (std::size_t i = 0; i < unlockables.size(); ++i)
            for (const auto& group : unlockables[i].Dependencies)
                for (const std::string& id : group.UnlockableIds)
                    if (const auto found = index.find(id); found != index.end())
                        _edges[i].push_back(found->second);
    }

    void Find(std::vector<std::string>& problems) {
        // Entries finished by an earlier search are skipped, so each one goes onto a path only
        // once.
        for (std::size_t root = 0; root < _unlockables.size(); ++root)
            if (_state[root] == State::New) Search(root, problems);
    }

private:
    // New is not reached yet, OnPath lies on the current search path, and Done has had all its
    // edges followed.
    enum class State { New, OnPath, Done };
    struct Frame {
        std::size_t node;
        std::size_t nextEdge;
    };

    void Search(std::size_t root, std::vector<std::string>& problems) {
        std::vector<Frame> path{{root, 0}};
        _state[root] = State::OnPath;
        while (!path.empty()) {
            Frame& frame = path.back();
            if (frame.nextEdge == _edges[frame.node].size()) {
                _state[frame.node] = State::Done;
                path.pop_back();
                continue;
            }
            // The edge counter moves on before the push below, which may reallocate path and leave
            // frame dangling.
            const std::size_t next = _edges[frame.node][frame.nextEdge++];
            if (_state[next] == State::OnPath) {
                // The search goes on with the next edge, so one run can report several cycles.
                problems.push_back(Describe(path, next));
            } else if (_state[next] == State::New) {
                _state[next] = State::OnPath;
                path.push_back({next, 0});
            }
        }
    }

    // Drops the lead-in before the cycle: for the path A, B, C with an edge from C back to B, the
    // text is "B" -> "C" -> "B". The closing entry must be on the path, or the loop looking for it
    // would run past the end.
    std::string Describe(const std::vector<Frame>& path, std::size_t closing) const {
        std::size_t start = 0;
        while (path[start].node != closing) ++start;
        std::string text = "dependency cycle ";
        for (std::size_t i = start; i < path.size(); ++i)
            text += Quoted(_unlockables[path[i].node].Id) + " -> ";
        return text + Quoted(_unlockables[closing].Id) + " at " + EntryPath(closing) + "/Dependencies";
    }

    std::span<const UnlockableDataObject> _unlockables;
    std::vector<std::vector<std::size_t>> _edges;  // entry -> entries it depends on
    std::vector<State> _state;
};

}  // namespace

std::vector<std::string> FindUnlockableDataProblems(std::span<const UnlockableDataObject> unlockables) {
    std::vector<std::string> problems;
    const IdIndex index = IndexIds(unlockables, problems);
    FindUnknownIds(unlockables, index, problems);
    CycleFinder(unlockables, index).Find(problems);
    return problems;
}

}  // namespace seaside
