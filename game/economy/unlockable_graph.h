#pragma once
// UnlockableGraph: the live objects of an unlockable database with their dependency groups and
// group collections, wired so that one unlock propagates up every chain in the same call, whatever
// the database order.
//
// Each node lists the nodes that wait for it (its dependents) in one flat array built at load. An
// unlock runs in two passes over work lists reserved at build time: first every node the unlock
// completes is marked, wave by wave (the unlocked object, then what it completes, then what those
// complete), then the UnlockEvents of the live objects among them are raised in that same order. A
// listener therefore always sees the final states, and an unlock allocates nothing. A listener may
// unlock further objects; that nested propagation uses the free end of the same lists.
//
// Look-ups by id come many times a frame, mostly with the same few strings (components asking
// whether their object is unlocked): the last id found through each of a few slots, chosen by where
// the asked string lies, is remembered and compared first, so a repeated look-up hashes nothing.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/economy/unlockable_data_object.h"
#include "game/economy/unlockable_live_object.h"

namespace seaside {

class UnlockableGraph {
public:
    UnlockableGraph() = default;
    UnlockableGraph(const UnlockableGraph&) = delete;
    UnlockableGraph& operator=(const UnlockableGraph&) = delete;

    // Builds one live object per database entry, in database order; initiallyUnlocked gives each
    // entry's starting state. Duplicate ids (the first entry wins) and unknown ids in dependency
    // groups (they never unlock, so they keep their group locked) are logged.
    void Build(std::span<const UnlockableDataObject> entries,
               const std::function<bool(const UnlockableDataObject&)>& initiallyUnlocked);
    void Clear();

    UnlockableLiveObject* Find(std::string_view id);
    const UnlockableLiveObject* Find(std::string_view id) const;
    // In database order.
    const std::vector<UnlockableLiveObject>& LiveObjects() const { return _liveObjects; }

    // Unlocks the object and whatever its unlock completes. False when it was unlocked already.
    bool Unlock(UnlockableLiveObject& object);

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    // A remembered look-up: the index's own key (stable while the index stands) and its object.
    struct RecentLookup {
        const std::string* id = nullptr;
        std::size_t object = 0;
    };
    static constexpr int RecentLookupBits = 8;
    static constexpr std::size_t RecentLookupSlots = std::size_t{1} << RecentLookupBits;
    std::size_t FindIndex(std::string_view id) const;  // _liveObjects.size() when unknown

    void BuildDependencies(UnlockableLiveObject& object, const UnlockableDataObject& entry);
    UnlockableGroup& BuildGroup(const UnlockableDataObjectIdsArray& ids);
    template <class F>
    void ForEachDependencyLink(F&& link);
    void LinkDependents();
    static bool Resolve(UnlockableNode& node);
    void Propagate(UnlockableLiveObject& unlocked);

    std::vector<UnlockableLiveObject> _liveObjects;
    std::vector<UnlockableGroup> _groups;  // reserved once: nodes point at each other
    std::vector<UnlockableGroupCollection> _collections;
    std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> _index;
    mutable std::array<RecentLookup, RecentLookupSlots> _recent{};
    // Every node's dependents, node after node; only links that can still fire are kept.
    std::vector<UnlockableNode*> _dependents;
    // Work lists; each node enters at most once ever, so the capacities reserved at build suffice.
    std::vector<UnlockableNode*> _unlockQueue;
    std::vector<UnlockableLiveObject*> _raiseQueue;
};

}  // namespace seaside
