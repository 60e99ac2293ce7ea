#pragma once
// StaffList: the carriers standing in one area (the coast, a station's input or output, a shelf),
// in the order they entered. Trigger volumes report an object once per qualifying collider and a
// carrier may be reported again without having left, so entering is idempotent: a carrier is
// listed at most once, and leaving removes it. Entries are handles: a carrier destroyed while
// listed reads as gone and is never chosen.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/framework/list_extensions.h"
#include "game/stations/staff.h"

namespace seaside {

class StaffList {
public:
    // The object's Staff joins the list unless it is already there; false when it has none.
    bool Enter(GameObject* object);
    void Exit(GameObject* object);
    bool Contains(const Staff* staff) const;
    // No live carrier is listed.
    bool Empty() const;
    int Count() const;
    void Clear() { _staffs.clear(); }
    const std::vector<Ref<Staff>>& Items() const { return _staffs; }

    // The live carrier that meets the condition with the highest priority; on equal priority the
    // one that entered first. nullptr when none qualifies.
    template <class Condition>
    Staff* ChooseBest(Condition&& condition) const {
        const Ref<Staff> chosen = ListExtensions::ChooseBest(
            _staffs,
            [&condition](const Ref<Staff>& s) {
                const Staff* staff = s.Get();
                return staff && condition(*staff);
            },
            [](const Ref<Staff>& a, const Ref<Staff>& b) { return a.Get()->Priority() > b.Get()->Priority(); });
        return chosen.Get();
    }

private:
    void DropGone();

    std::vector<Ref<Staff>> _staffs;
};

}  // namespace seaside
