/*
 * Keeps carriers as handles in order of entry, without duplicates. Enter, given an object with a
 * Staff, and Exit also sweep out entries whose carrier is gone; the const queries cannot, so they
 * skip them, and Items may still contain dead handles.
 */
#include "game/stations/staff_list.h"

#include <algorithm>

namespace seaside {

bool StaffList::Enter(GameObject* object) {
    Staff* staff = object ? object->GetComponent<Staff>() : nullptr;
    if (!staff) return false;
    DropGone();
    if (!Contains(staff)) _staffs.emplace_back(staff);
    return true;
}

void StaffList::Exit(GameObject* object) {
    const Staff* staff = object ? object->GetComponent<Staff>() : nullptr;
    DropGone();
    if (!staff) return;
    std::erase_if(_staffs, [staff](const Ref<Staff>& s) { return s.Get() == staff; });
}

bool StaffList::Contains(const Staff* staff) const {
    return staff && std::any_of(_staffs.begin(), _staffs.end(), [staff](const Ref<Staff>& s) { return s.Get() == staff; });
}

bool StaffList::Empty() const { return Count() == 0; }

int StaffList::Count() const {
    // Counts live entries, not the vector's size: three listed with one destroyed gives 2.
    return static_cast<int>(std::count_if(_staffs.begin(), _staffs.end(), [](const Ref<Staff>& s) { return s.Get() != nullptr; }));
}

void StaffList::DropGone() {
    std::erase_if(_staffs, [](const Ref<Staff>& s) { return s.Get() == nullptr; });
}

}  // namespace seaside
