#pragma once
// BlockArray<T, N>: an indexed array stored in fixed blocks of N elements that never move, so a
// reference stays valid while the array grows (a tween callback may create tweens while the
// facility walks its storage). Blocks are added and given back at the end only.
#include <cstdint>
#include <memory>
#include <vector>

namespace seaside {

template <class T, std::uint32_t N>
class BlockArray {
public:
    static constexpr std::uint32_t BlockSize = N;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(_blocks.size()) * N; }
    T& operator[](std::uint32_t i) { return _blocks[i / N]->items[i % N]; }
    const T& operator[](std::uint32_t i) const { return _blocks[i / N]->items[i % N]; }
    // The N contiguous elements of block b.
    T* Block(std::uint32_t b) { return _blocks[b]->items; }

    // Grows to at least `size` elements; returns false when nothing was added.
    bool Reserve(std::uint32_t size) {
        const bool grows = Size() < size;
        while (Size() < size) _blocks.push_back(std::make_unique<Storage>());
        return grows;
    }
    // Gives back whole blocks past `size` elements (rounded up to a block).
    void ShrinkTo(std::uint32_t size) {
        const std::size_t keep = (size + N - 1) / N;
        if (keep >= _blocks.size()) return;
        _blocks.resize(keep);
        _blocks.shrink_to_fit();
    }

private:
    struct Storage {
        T items[N];
    };
    std::vector<std::unique_ptr<Storage>> _blocks;
};

}  // namespace seaside
