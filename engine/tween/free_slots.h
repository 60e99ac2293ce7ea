#pragma once
// FreeSlots: the free indices of a growing table, handed out lowest first. Reusing the lowest free
// index keeps the used part of the table compact: churn keeps touching the same few cache lines,
// and after a peak the free top of the table can be given back (HighestUsed).
#include <bit>
#include <cstdint>
#include <vector>

namespace seaside {

class FreeSlots {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    std::uint32_t Size() const { return _size; }
    bool Empty() const { return _free == 0; }

    // Adds indices Size() … size - 1, all free.
    void Grow(std::uint32_t size) {
        if (size <= _size) return;
        if (_hint > _size / 64) _hint = _size / 64;
        _words.resize((size + 63) / 64, 0);
        for (std::uint32_t i = _size; i < size; ++i) _words[i / 64] |= std::uint64_t{1} << (i % 64);
        _free += size - _size;
        _size = size;
    }
    // Drops indices size … Size() - 1, which must all be free.
    void Shrink(std::uint32_t size) {
        for (std::uint32_t i = size; i < _size; ++i) _words[i / 64] &= ~(std::uint64_t{1} << (i % 64));
        _free -= _size - size;
        _size = size;
        _words.resize((size + 63) / 64);
        _words.shrink_to_fit();
        _hint = 0;
    }

    // The lowest free index, now taken; None when every index is in use.
    std::uint32_t Take() {
        for (std::size_t w = _hint; w < _words.size(); ++w) {
            if (_words[w] == 0) continue;
            _hint = static_cast<std::uint32_t>(w);
            const auto bit = static_cast<std::uint32_t>(std::countr_zero(_words[w]));
            _words[w] &= _words[w] - 1;
            --_free;
            return static_cast<std::uint32_t>(w * 64) + bit;
        }
        _hint = static_cast<std::uint32_t>(_words.size());
        return None;
    }
    void Release(std::uint32_t index) {
        _words[index / 64] |= std::uint64_t{1} << (index % 64);
        ++_free;
        if (index / 64 < _hint) _hint = index / 64;
    }
    bool IsFree(std::uint32_t index) const { return (_words[index / 64] >> (index % 64)) & 1; }

    // One past the highest index in use (0 when none is).
    std::uint32_t HighestUsedEnd() const {
        for (std::size_t w = _words.size(); w-- > 0;) {
            std::uint64_t used = ~_words[w];
            if (w == _words.size() - 1 && _size % 64 != 0) used &= (std::uint64_t{1} << (_size % 64)) - 1;
            if (used != 0) return static_cast<std::uint32_t>(w * 64 + 64 - std::countl_zero(used));
        }
        return 0;
    }

private:
    std::vector<std::uint64_t> _words;  // bit set: the index is free
    std::uint32_t _size = 0;
    std::uint32_t _free = 0;
    std::uint32_t _hint = 0;  // no free index below this word
};

}  // namespace seaside
