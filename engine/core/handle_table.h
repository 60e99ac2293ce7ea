#pragma once
// HandleTable: the slots behind every Ref of one world. Slot 0 is reserved so that a zero id means
// "none"; destroying an object bumps its slot's generation, so outstanding handles read as empty.
// The current world's table publishes where its slots are (detail::handleSlots), so the check behind
// every Ref read is inline.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace seaside::detail {

class HandleTable {
public:
    ObjectId Acquire(Object* object);
    // Frees the object's slot; an object of another world (or one outliving its world) frees nothing.
    void Release(ObjectId id, const Object* object);
    // Points the inline lookup of this thread at this table (when its world becomes current).
    void Publish() const;

private:
    std::vector<HandleSlot> _slots{HandleSlot{}};
    std::vector<std::uint32_t> _free;
};

}  // namespace seaside::detail
