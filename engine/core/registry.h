#pragma once
// The type registry: every component, data asset, record and interface that content files or
// name lookups use. A type records its name, bases, a factory, its authored fields (typed, readable
// and writable by name) and the public methods that wired events may call (0 or 1 argument).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_macros.h"

namespace seaside {

using Json = nlohmann::ordered_json;

class Component;
class Asset;
class GameObject;

enum class TypeKind { Object, GameObject, Component, Asset, Record, Interface };

// A value passed to a method called by name.
using Variant = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
enum class ArgKind { None, Bool, Int, Float, String, Object };

// What reading authored values needs from the content loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Error(const std::string& pointer, const std::string& message) = 0;
    // Resolves a reference once every object of the file exists; assign receives the target or
    // nullptr (for JSON null). expected may be nullptr for "any object".
    virtual void ResolveReference(const Json& value, const std::string& pointer, const TypeInfo* expected,
                                  std::function<void(Object*)> assign) = 0;
};

// What copying authored values needs while a hierarchy is instantiated.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The copy of an object inside the copied hierarchy, or the object itself when it is outside.
    virtual Object* Map(Object* original) const = 0;
};

struct FieldOps {
    bool (*read)(void* field, const Json& json, LoadContext& ctx, const std::string& pointer);
    Json (*write)(const void* field);
    void (*copy)(const void* source, void* target, const CopyContext& ctx);
    std::string (*typeName)();
};

// The values a numeric field may hold, declared at registration (capacities, intervals, indices,
// counts): validation reports a value outside it with file and pointer. Bounds are inclusive.
struct FieldRange {
    double min;
    double max;
};

struct FieldInfo {
    std::string name;
    std::type_index type;
    FieldOps ops;
    std::function<void*(void*)> address;  // from a pointer to the owner type to the field
    const TypeInfo* owner = nullptr;
    std::optional<FieldRange> range;  // numeric fields only
};

// The per-frame steps a component type overrides (detected at registration): a component joins the
// runtime's list for a step only when its type overrides it.
enum ComponentStep : std::uint32_t {
    kStepNone = 0,
    kStepFixedUpdate = 1u << 0,
    kStepUpdate = 1u << 1,
    kStepLateUpdate = 1u << 2,
};

struct MethodInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    const TypeInfo* objectArgumentType = nullptr;  // for ArgKind::Object
    std::function<void(void* self, const Variant& argument)> invoke;
    const TypeInfo* owner = nullptr;
};

class TypeInfo {
public:
    std::string name;
    TypeKind kind = TypeKind::Object;
    std::type_index type = typeid(void);
    std::vector<const TypeInfo*> bases;  // the base class first, then the interfaces
    std::vector<FieldInfo> fields;       // declared on this type only
    std::vector<MethodInfo> methods;     // declared on this type only
    std::function<std::unique_ptr<Object>()> factory;  // empty for abstract types and interfaces
    std::function<void*()> recordFactory;              // records: new T (delete via recordDeleter)
    std::function<void(void*)> recordDeleter;
    bool (*isInstance)(const Object*) = nullptr;  // Objects and interfaces
    void* (*cast)(Object*) = nullptr;             // Object → pointer to this type
    std::uint32_t overriddenSteps = kStepNone;    // components: ComponentStep bits

    bool IsA(const TypeInfo& other) const;
    bool IsAbstract() const { return !factory && !recordFactory; }
    // Searches this type, then its bases (base class first).
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Every field, base classes first, in declaration order.
    void CollectFields(std::vector<const FieldInfo*>& out) const;
    // Calls visit(field) for every field in that order, without gathering them (nothing allocated).
    template <class F>
    void ForEachField(F&& visit) const {
        if (!bases.empty() && bases.front()->kind != TypeKind::Interface) bases.front()->ForEachField(visit);
        for (const FieldInfo& f : fields) visit(f);
    }
};

namespace Registry {
bool Register(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();

// Typed field access by name; false (with nothing changed) for an unknown field or a type mismatch.
template <class F>
bool SetField(Object& object, std::string_view name, const F& value);
template <class F>
bool GetField(Object& object, std::string_view name, F& out);
template <class F>
F* FieldAddress(Object& object, std::string_view name);
// Calls a registered method by name. False when there is no such method or the argument does not fit.
bool Invoke(Object& object, std::string_view method, const Variant& argument = {});
// Reads the authored fields of an object (or a record) from a JSON object; unknown members are errors.
void ReadFields(const TypeInfo& type, void* self, const Json& json, LoadContext& ctx, const std::string& pointer);
// Copies every authored field from one object to another of the same type.
void CopyFields(const TypeInfo& type, Object& source, Object& target, const CopyContext& ctx);
void* FieldHost(const FieldInfo& field, Object& object);  // pointer to the field's owner subobject
}  // namespace Registry

}  // namespace seaside

#include "engine/core/field_traits.h"
#include "engine/core/type_builder.h"

namespace seaside {

template <class F>
F* Registry::FieldAddress(Object& object, std::string_view name) {
    const FieldInfo* field = object.GetType().FindField(name);
    if (!field || field->type != std::type_index(typeid(F))) return nullptr;
    void* host = FieldHost(*field, object);
    return host ? static_cast<F*>(field->address(host)) : nullptr;
}

template <class F>
bool Registry::SetField(Object& object, std::string_view name, const F& value) {
    F* address = FieldAddress<F>(object, name);
    if (!address) return false;
    *address = value;
    return true;
}

template <class F>
bool Registry::GetField(Object& object, std::string_view name, F& out) {
    F* address = FieldAddress<F>(object, name);
    if (!address) return false;
    out = *address;
    return true;
}

}  // namespace seaside
