/*
 * Maps type names to their descriptions and uses these to find, fill, copy and call members by
 * name. Lookups walk from a type into its bases, then the owner recorded with the field or method
 * turns the object into the pointer that member expects. The map holds pointers, not copies, so a
 * registered TypeInfo must outlive its use here.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace seaside {
namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    // Built on first use and never freed, so it works during static initialisation and teardown in
    // whatever order those run.
    static auto* types = new std::map<std::string, const TypeInfo*, std::less<>>();
    return *types;
}

// A value read into a field with a declared range must lie inside it (bounds inclusive).
void CheckRange(const FieldInfo& field, const Json& value, LoadContext& ctx, const std::string& pointer) {
    // Values that aren't numbers pass unchecked. With a range of 0 to 10, 10 is accepted and 11 is
    // reported.
    if (!field.range || !value.is_number()) return;
    const double v = value.get<double>();
    if (v >= field.range->min && v <= field.range->max) return;
    ctx.Error(pointer, "expected a value from " + detail::NumberText(field.range->min) + " to " +
                           detail::NumberText(field.range->max) + ", found " + value.dump());
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    return std::any_of(bases.begin(), bases.end(), [&](const TypeInfo* b) { return b->IsA(other); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    // Reached only when the type itself has no such field, so a field declared here hides a base's
    // field of the same name.
    for (const TypeInfo* b : bases)
        if (const FieldInfo* f = b->FindField(fieldName)) return f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& m : methods)
        if (m.name == methodName) return &m;
    for (const TypeInfo* b : bases)
        if (const MethodInfo* m = b->FindMethod(methodName)) return m;
    return nullptr;
}

void TypeInfo::CollectFields(std::vector<const FieldInfo*>& out) const {
    // Follows the base class chain only: fields declared on an interface are not gathered,
    // although FindField does search interfaces.
    if (!bases.empty() && bases.front()->kind != TypeKind::Interface) bases.front()->CollectFields(out);
    for (const FieldInfo& f : fields) out.push_back(&f);
}

bool Registry::Register(const TypeInfo& type) {
    auto [it, inserted] = Types().emplace(type.name, &type);
    // Registering the same TypeInfo again is harmless; a different one under a taken name is
    // refused and the first stays.
    if (!inserted && it->second != &type) {
        Log::Error("Type registered twice under the name " + type.name);
        return false;
    }
    return true;
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types()) all.push_back(type);
    return all;
}

void* Registry::FieldHost(const FieldInfo& field, Object& object) {
    return field.owner && field.owner->cast ? field.owner->cast(&object) : nullptr;
}

bool Registry::Invoke(Object& object, std::string_view methodName, const Variant& argument) {
    const MethodInfo* method = object.GetType().FindMethod(methodName);
    if (!method) return false;
    void* self = method->owner->cast ? method->owner->cast(&object) : nullptr;
    if (!self) return false;
    method->invoke(self, argument);
    return true;
}

// Walks the JSON rather than the fields, so a field the JSON leaves out is not touched, and an
// unknown member is reported without stopping the rest.
void Registry::ReadFields(const TypeInfo& type, void* self, const Json& json, LoadContext& ctx,
                          const std::string& pointer) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string memberPointer = pointer + "/" + it.key();
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            ctx.Error(memberPointer, "unknown field \"" + it.key() + "\" of " + type.name);
            continue;
        }
        // Records have no Object base: their fields sit directly on the record.
        void* host = self;
        // For anything but a record, self must have been made from an Object*: a void* from a
        // derived pointer could be off when Object is not at its start.
        if (type.kind != TypeKind::Record && field->owner->cast) host = field->owner->cast(static_cast<Object*>(self));
        if (field->ops.read(field->address(host), it.value(), ctx, memberPointer))
            CheckRange(*field, it.value(), ctx, memberPointer);
    }
}

void Registry::CopyFields(const TypeInfo& type, Object& source, Object& target, const CopyContext& ctx) {
    // Copies of objects happen in play (customers, effects): the fields are visited, not gathered.
    type.ForEachField([&](const FieldInfo& field) {
        // The host is worked out per field, since inherited fields belong to other owner types.
        void* from = FieldHost(field, source);
        void* to = FieldHost(field, target);
        if (from && to) field.ops.copy(field.address(from), field.address(to), ctx);
    });
}

}  // namespace seaside
