#include "engine/core/object.h"

#include <vector>

#include "engine/core/registry.h"

namespace seaside {

namespace detail {
const HandleSlot* handleSlots = nullptr;
std::uint32_t handleSlotCount = 0;
}  // namespace detail

namespace {

// Slot 0 is reserved so that a zero id means "none".
struct HandleTable {
    using Slot = detail::HandleSlot;
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;

    ObjectId Acquire(Object* object) {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
            detail::handleSlots = slots.data();
            detail::handleSlotCount = static_cast<std::uint32_t>(slots.size());
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id) {
        if (id.slot == 0 || id.slot >= slots.size()) return;
        Slot& slot = slots[id.slot];
        if (slot.generation != id.generation) return;
        slot.object = nullptr;
        ++slot.generation;  // every outstanding handle to this slot now reads as empty
        free.push_back(id.slot);
    }
};

HandleTable& Table() {
    static HandleTable* table = new HandleTable();  // never destroyed: objects may outlive statics
    return *table;
}

}  // namespace

Object::Object() : _id(Table().Acquire(this)) {}
Object::Object(const Object& other) : _name(other._name), _id(Table().Acquire(this)) {}
Object& Object::operator=(const Object& other) {
    _name = other._name;  // the identity stays this object's own
    return *this;
}
Object::~Object() { Table().Release(_id); }

const TypeInfo& Object::StaticType() {
    static TypeInfo* info = [] {
        auto* t = new TypeInfo();
        t->name = "Object";
        t->kind = TypeKind::Object;
        t->type = std::type_index(typeid(Object));
        t->isInstance = [](const Object* o) { return o != nullptr; };
        t->cast = [](Object* o) -> void* { return o; };
        return t;
    }();
    return *info;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

}  // namespace seaside
