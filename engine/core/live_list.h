#pragma once
// LiveList: the members of a set (the shapes that draw, the canvases that are enabled...) in the
// order they joined, with joining and leaving in constant time: each member keeps its own place
// (a LiveListPlace inside the component), so leaving needs no search. A member that leaves leaves a
// hole; the holes are closed, in order, the next time the list is read. Storage is kept.
#include <cstddef>
#include <vector>

namespace seaside {

class LiveListPlace {
public:
    bool Listed() const { return _at != None; }

private:
    template <class T>
    friend class LiveList;
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t _at = None;
};

template <class T>
class LiveList {
public:
    // Appends item unless it is listed already.
    void Add(T* item, LiveListPlace& place) {
        if (place._at != LiveListPlace::None) return;
        place._at = _items.size();
        _items.push_back(item);
        _places.push_back(&place);
    }
    void Remove(LiveListPlace& place) {
        if (place._at == LiveListPlace::None) return;
        _items[place._at] = nullptr;
        _places[place._at] = nullptr;
        place._at = LiveListPlace::None;
        ++_holes;
    }
    // Removes every member for which leave(item) is true.
    template <class F>
    void RemoveIf(F&& leave) {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] && leave(_items[i])) Remove(*_places[i]);
    }
    // The members in the order they joined.
    const std::vector<T*>& Items() {
        if (_holes > 0) Close();
        return _items;
    }

private:
    void Close() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i]) continue;
            _items[kept] = _items[i];
            _places[kept] = _places[i];
            _places[kept]->_at = kept;
            ++kept;
        }
        _items.resize(kept);
        _places.resize(kept);
        _holes = 0;
    }

    std::vector<T*> _items;
    std::vector<LiveListPlace*> _places;
    std::size_t _holes = 0;
};

}  // namespace seaside
