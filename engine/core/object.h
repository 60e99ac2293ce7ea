#pragma once
// Object: the base of everything a Ref can point to (scene objects, components, data assets).
// Each object owns one slot in its world's handle table; the slot's generation changes when the
// object is destroyed, which is how handles learn that their target is gone.
#include <cstdint>
#include <string>

namespace seaside {

class Object;
class TypeInfo;

namespace detail {
// One slot of the handle table. The current world's table (handle_table.h) publishes where its slots
// are, so the check behind every Ref read is inline: no call, no guard of a function-local static.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
extern constinit thread_local const HandleSlot* handleSlots;
extern constinit thread_local std::uint32_t handleSlotCount;
}  // namespace detail

struct ObjectId {
    std::uint32_t slot = 0;  // 0 is never used: an id of zero is "none"
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object with a handle of its own
    Object& operator=(const Object& other);
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ObjectId Id() const { return _id; }

    // The registered type of this object (overridden by SEASIDE_TYPE).
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

    // The live object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id) {
        if (id.slot == 0 || id.slot >= detail::handleSlotCount) return nullptr;
        const detail::HandleSlot& slot = detail::handleSlots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }

private:
    std::string _name;
    ObjectId _id;
};

}  // namespace seaside
