/*
 * Gives every Object a slot in the current world's handle table and takes it back on destruction.
 * Acquire reuses a freed slot or grows the table, and Release bumps the generation, so an id {5,
 * 1} stops resolving once slot 5 is at generation 2. The thread-local pointer and count let
 * Object::Resolve check ids without reaching the table.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/handle_table.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace seaside {

namespace detail {
constinit thread_local const HandleSlot* handleSlots = nullptr;
constinit thread_local std::uint32_t handleSlotCount = 0;

ObjectId HandleTable::Acquire(Object* object) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back({});
        // Growing may move the array, so the published pointer and count must be refreshed;
        // reusing a freed slot changes neither.
        Publish();
    }
    _slots[index].object = object;
    return {index, _slots[index].generation};
}

void HandleTable::Release(ObjectId id, const Object* object) {
    if (id.slot == 0 || id.slot >= _slots.size()) return;
    HandleSlot& slot = _slots[id.slot];
    // Another world's table can hold the same slot and generation, so the object pointer must
    // match too.
    if (slot.generation != id.generation || slot.object != object) return;
    slot.object = nullptr;
    ++slot.generation;  // every outstanding handle to this slot now reads as empty
    _free.push_back(id.slot);
}

void HandleTable::Publish() const {
    handleSlots = _slots.data();
    handleSlotCount = static_cast<std::uint32_t>(_slots.size());
}
}  // namespace detail

namespace {
detail::HandleTable& Table() { return World::Current().Handles(); }
}  // namespace

Object::Object() : _id(Table().Acquire(this)) {}
Object::Object(const Object& other) : _name(other._name), _id(Table().Acquire(this)) {}
Object& Object::operator=(const Object& other) {
    _name = other._name;  // the identity stays this object's own
    return *this;
}
Object::~Object() {
    // With no current world or handle table left, there is no slot to give back.
    if (World* world = detail::currentWorld; world && world->HasHandles()) world->Handles().Release(_id, this);
}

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
