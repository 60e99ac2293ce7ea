#include "game/economy/unlockable_graph.h"

#include <cstdint>

#include "game/economy/unlockable_messages.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void UnlockableGraph::Clear() {
    _recent.fill({});
    _index.clear();
    _collections.clear();
    _groups.clear();
    _liveObjects.clear();
    _dependents.clear();
    _unlockQueue.clear();
    _raiseQueue.clear();
}

void UnlockableGraph::Build(std::span<const UnlockableDataObject> entries,
                            const std::function<bool(const UnlockableDataObject&)>& initiallyUnlocked) {
    Clear();
    std::vector<const UnlockableDataObject*> sources;
    sources.reserve(entries.size());
    _liveObjects.reserve(entries.size());
    _index.reserve(entries.size());
    std::size_t groupCount = 0;
    for (const UnlockableDataObject& entry : entries) {
        if (!_index.try_emplace(entry.Id, _liveObjects.size()).second) {
            VeltoLogger::Error(UnlockableMessages::DuplicateId(entry.Id));
            continue;
        }
        _liveObjects.emplace_back(entry.Id, initiallyUnlocked(entry));
        sources.push_back(&entry);
        groupCount += entry.Dependencies.size();
    }
    _groups.reserve(groupCount);
    _collections.reserve(_liveObjects.size());
    for (std::size_t i = 0; i < _liveObjects.size(); ++i) BuildDependencies(_liveObjects[i], *sources[i]);
    LinkDependents();
    _unlockQueue.reserve(_liveObjects.size() + _collections.size() + _groups.size());
    _raiseQueue.reserve(_liveObjects.size());

    // Objects whose dependencies are met by the starting states unlock now, with their dependents.
    for (UnlockableLiveObject& object : _liveObjects)
        if (object.ResolveDependencies()) Propagate(object);
}

void UnlockableGraph::BuildDependencies(UnlockableLiveObject& object, const UnlockableDataObject& entry) {
    std::vector<UnlockableGroup*> groups;
    groups.reserve(entry.Dependencies.size());
    for (const UnlockableDataObjectIdsArray& ids : entry.Dependencies) groups.push_back(&BuildGroup(ids));
    object._dependencies = &_collections.emplace_back(std::move(groups));
}

UnlockableGroup& UnlockableGraph::BuildGroup(const UnlockableDataObjectIdsArray& ids) {
    std::vector<UnlockableLiveObject*> members;
    members.reserve(ids.UnlockableIds.size());
    int missing = 0;
    for (const std::string& id : ids.UnlockableIds) {
        if (UnlockableLiveObject* member = Find(id)) {
            members.push_back(member);
        } else {
            VeltoLogger::Error(UnlockableMessages::NotFound(id));
            ++missing;
        }
    }
    return _groups.emplace_back(std::move(members), missing);
}

// Calls link(from, to) for every dependency that can still fire, from the starting states: a locked
// group waits for each of its locked members (once per occurrence), a locked collection for each of
// its groups, a locked live object for its locked collection. Links come in database order.
template <class F>
void UnlockableGraph::ForEachDependencyLink(F&& link) {
    for (UnlockableLiveObject& object : _liveObjects) {
        UnlockableGroupCollection& collection = *object._dependencies;
        for (UnlockableGroup* group : collection.Dependencies()) {
            if (group->Unlocked()) continue;
            for (UnlockableLiveObject* member : group->Dependencies())
                if (!member->Unlocked()) link(*member, *group);
        }
        if (collection.Unlocked()) continue;
        for (UnlockableGroup* group : collection.Dependencies()) link(*group, collection);
        if (!object.Unlocked()) link(collection, object);
    }
}

void UnlockableGraph::LinkDependents() {
    std::size_t total = 0;
    ForEachDependencyLink([&total](UnlockableNode& from, UnlockableNode&) {
        ++from._dependentCount;
        ++total;
    });
    // Each node's slice starts where the previous one's ends; the counts are refilled below.
    std::uint32_t next = 0;
    const auto place = [&next](UnlockableNode& node) {
        node._firstDependent = next;
        next += node._dependentCount;
        node._dependentCount = 0;
    };
    for (UnlockableLiveObject& node : _liveObjects) place(node);
    for (UnlockableGroup& node : _groups) place(node);
    for (UnlockableGroupCollection& node : _collections) place(node);
    _dependents.assign(total, nullptr);
    ForEachDependencyLink([this](UnlockableNode& from, UnlockableNode& to) {
        _dependents[from._firstDependent + from._dependentCount++] = &to;
    });
}

std::size_t UnlockableGraph::FindIndex(std::string_view id) const {
    // Every bit of the address counts (asked strings often lie a fixed stride apart in records).
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(id.data());
    RecentLookup& recent = _recent[(address * 0x9E3779B97F4A7C15ull) >> (64 - RecentLookupBits)];
    if (recent.id && *recent.id == id) return recent.object;
    const auto found = _index.find(id);
    if (found == _index.end()) return _liveObjects.size();
    recent = {&found->first, found->second};
    return found->second;
}

UnlockableLiveObject* UnlockableGraph::Find(std::string_view id) {
    const std::size_t index = FindIndex(id);
    return index < _liveObjects.size() ? &_liveObjects[index] : nullptr;
}

const UnlockableLiveObject* UnlockableGraph::Find(std::string_view id) const {
    const std::size_t index = FindIndex(id);
    return index < _liveObjects.size() ? &_liveObjects[index] : nullptr;
}

bool UnlockableGraph::Unlock(UnlockableLiveObject& object) {
    if (!object.Unlock()) return false;
    Propagate(object);
    return true;
}

bool UnlockableGraph::Resolve(UnlockableNode& node) {
    switch (node.NodeKind()) {
        case UnlockableNode::Kind::Group:
            return static_cast<UnlockableGroup&>(node).ResolveDependencies();
        case UnlockableNode::Kind::Collection:
            return static_cast<UnlockableGroupCollection&>(node).ResolveDependencies();
        case UnlockableNode::Kind::LiveObject:
            return static_cast<UnlockableLiveObject&>(node).ResolveDependencies();
    }
    return false;
}

void UnlockableGraph::Propagate(UnlockableLiveObject& unlocked) {
    // First pass: mark every node the unlock completes, wave by wave.
    const std::size_t start = _unlockQueue.size();
    const std::size_t raiseStart = _raiseQueue.size();
    _unlockQueue.push_back(&unlocked);
    _raiseQueue.push_back(&unlocked);
    for (std::size_t i = start; i < _unlockQueue.size(); ++i) {
        const UnlockableNode& node = *_unlockQueue[i];
        UnlockableNode* const* dependents = _dependents.data() + node._firstDependent;
        for (std::uint32_t k = 0; k < node._dependentCount; ++k) {
            UnlockableNode& dependent = *dependents[k];
            if (!Resolve(dependent)) continue;
            _unlockQueue.push_back(&dependent);
            if (dependent.NodeKind() == UnlockableNode::Kind::LiveObject)
                _raiseQueue.push_back(static_cast<UnlockableLiveObject*>(&dependent));
        }
    }
    _unlockQueue.resize(start);

    // Second pass: the unlock events, in the same order. Listeners may unlock more: that nested
    // propagation works above this one's end of the lists and trims back to it.
    struct Trim {
        std::vector<UnlockableLiveObject*>& queue;
        std::size_t size;
        ~Trim() { queue.resize(size); }  // also when a listener throws
    } trim{_raiseQueue, raiseStart};
    const std::size_t raiseEnd = _raiseQueue.size();
    for (std::size_t i = raiseStart; i < raiseEnd; ++i) _raiseQueue[i]->UnlockEvent.Raise();
}

}  // namespace seaside
