/*
 * Finds the slots of a target through a hash table whose buckets hold the head and tail of a
 * doubly linked list threaded through _links, which is indexed by slot. Link appends at the tail;
 * Unlink splices a slot out and erases the bucket when its list becomes empty. A target slot of 0
 * marks an unused entry in both arrays. Probing ends only at a match or an empty bucket, so the
 * table must never fill up.
 */
#include "engine/tween/target_index.h"

#include <algorithm>
#include <bit>

namespace seaside {
namespace {

std::size_t BucketsFor(std::uint32_t targets) {
    // Twice the targets, rounded up to a power of two because probing wraps with a mask: 20
    // targets give 40, so 64 buckets.
    return std::bit_ceil(std::max<std::size_t>(16, std::size_t{2} * targets));
}

}  // namespace

void TargetIndex::Reserve(std::uint32_t slots, std::uint32_t targets) {
    if (_links.size() < slots) _links.resize(slots);
    if (_table.size() < BucketsFor(targets)) Rehash(BucketsFor(targets));
}

void TargetIndex::ShrinkTo(std::uint32_t slots, std::uint32_t targets) {
    if (_links.size() > slots) {
        _links.resize(slots);
        _links.shrink_to_fit();
    }
    // Live targets count even when the caller asks for fewer, or the rehash could run out of empty
    // buckets.
    const std::size_t buckets = BucketsFor(std::max(targets, _count));
    if (buckets < _table.size()) Rehash(buckets);
}

std::size_t TargetIndex::Home(ObjectId target) const {
    // The generation is part of the key, so an object that reuses a slot gets its own list.
    const std::uint64_t key = (std::uint64_t{target.generation} << 32) | target.slot;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (_table.size() - 1);
}

std::size_t TargetIndex::Find(ObjectId target) const {
    // Here 0 equals the table size, so it reads as absent.
    if (_table.empty()) return 0;
    for (std::size_t i = Home(target);; i = (i + 1) & (_table.size() - 1)) {
        if (_table[i].target == target) return i;
        if (_table[i].target.slot == 0) return _table.size();
    }
}

void TargetIndex::Rehash(std::size_t buckets) {
    std::vector<Bucket> old = std::move(_table);
    _table.assign(buckets, Bucket{});
    for (const Bucket& b : old) {
        if (b.target.slot == 0) continue;
        std::size_t i = Home(b.target);
        while (_table[i].target.slot != 0) i = (i + 1) & (_table.size() - 1);
        _table[i] = b;
    }
}

void TargetIndex::Link(std::uint32_t slot, ObjectId target) {
    if (target.slot == 0) return;
    if (slot >= _links.size()) _links.resize(slot + 1);
    Unlink(slot);
    // Unlinking and growing both come before Find, because either can move buckets and make an
    // index stale. A ninth target in 16 buckets gives 18 > 16 and grows the table to 32.
    if (std::size_t{2} * (_count + 1) > _table.size()) Rehash(BucketsFor(_count + 1));
    std::size_t i = Find(target);
    if (i == _table.size()) {
        i = Home(target);
        while (_table[i].target.slot != 0) i = (i + 1) & (_table.size() - 1);
        _table[i].target = target;
        ++_count;
    }
    Bucket& bucket = _table[i];
    LinkEntry& link = _links[slot];
    link = {None, bucket.tail, target};
    if (bucket.tail != None) {
        _links[bucket.tail].next = slot;
    } else {
        bucket.head = slot;
    }
    bucket.tail = slot;
}

void TargetIndex::Unlink(std::uint32_t slot) {
    if (slot >= _links.size() || _links[slot].target.slot == 0) return;
    LinkEntry& link = _links[slot];
    const std::size_t i = Find(link.target);
    Bucket& bucket = _table[i];
    if (link.prev != None) {
        _links[link.prev].next = link.next;
    } else {
        bucket.head = link.next;
    }
    if (link.next != None) {
        _links[link.next].prev = link.prev;
    } else {
        bucket.tail = link.prev;
    }
    link = LinkEntry{};
    // Must come last: Erase may shift another target's entry into this bucket.
    if (bucket.head == None) Erase(i);
}

// Backward-shift deletion: later members of the probe run move up, so no tombstones pile up.
void TargetIndex::Erase(std::size_t bucket) {
    const std::size_t mask = _table.size() - 1;
    std::size_t hole = bucket;
    for (std::size_t i = (hole + 1) & mask; _table[i].target.slot != 0; i = (i + 1) & mask) {
        // Compares distances modulo the table size. With the hole at 3 and an entry at 5, home 4
        // gives 1 < 2 and it stays, since a probe from 4 never visits 3; home 2 gives 3 >= 2 and
        // it moves.
        const std::size_t home = Home(_table[i].target);
        // The entry may fill the hole if its home is not inside (hole, i].
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            _table[hole] = _table[i];
            hole = i;
        }
    }
    _table[hole] = Bucket{};
    --_count;
}

std::uint32_t TargetIndex::First(ObjectId target) const {
    if (target.slot == 0) return None;
    const std::size_t i = Find(target);
    return i == _table.size() ? None : _table[i].head;
}

}  // namespace seaside
