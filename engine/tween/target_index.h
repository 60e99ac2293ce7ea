#pragma once
// TargetIndex: which tween slots belong to which object, so that killing or querying the tweens of
// one object costs what that object has, however many tweens exist. Each target keeps its slots in
// the order they were linked; a hash table (open addressing, linear probing) finds a target's list.
// Storage is sized up front and grows only when the number of tweens or targets outgrows it.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace seaside {

class TargetIndex {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    // Slots 0 … slots - 1 may be linked; room for as many targets without growing.
    void Reserve(std::uint32_t slots, std::uint32_t targets);
    // Gives back storage past this many slots (none of them linked) and rehashes to fit.
    void ShrinkTo(std::uint32_t slots, std::uint32_t targets);

    void Link(std::uint32_t slot, ObjectId target);  // appends to the target's list
    void Unlink(std::uint32_t slot);                 // no-op for a slot that is not linked

    // The first slot of a target, then the next one after a slot; None at the end.
    std::uint32_t First(ObjectId target) const;
    std::uint32_t Next(std::uint32_t slot) const { return _links[slot].next; }
    std::uint32_t Targets() const { return _count; }

private:
    struct Bucket {
        ObjectId target;  // slot 0: empty
        std::uint32_t head = None, tail = None;
    };
    struct LinkEntry {
        std::uint32_t next = None, prev = None;
        ObjectId target;  // slot 0: not linked
    };

    std::size_t Home(ObjectId target) const;
    std::size_t Find(ObjectId target) const;  // bucket index, or the table size when absent
    void Rehash(std::size_t buckets);
    void Erase(std::size_t bucket);

    std::vector<Bucket> _table;  // power-of-two size, at most half full
    std::vector<LinkEntry> _links;
    std::uint32_t _count = 0;
};

}  // namespace seaside
