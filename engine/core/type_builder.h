/*
 * Turns a C++ type into a TypeInfo that can be used without knowing the type. BuildType fills in
 * what the compiler can tell (kind, base, casts, factories, overridden steps) and then passes a
 * TypeBuilder to TypeDescriber<T>::Describe, which adds fields, methods and interfaces as lambdas
 * over void pointers. BuildInterface makes a smaller entry with no describe step. The header
 * includes only stdexcept, so TypeInfo, FieldTraits, Variant and the object classes must be
 * declared before it.
 */
#pragma once
// TypeBuilder<T>: the fluent helper that a SEASIDE_REGISTER body uses to describe a type.
#include <stdexcept>

namespace seaside {

template <class T>
class TypeBuilder;

// Describe is declared here without a body; SEASIDE_REGISTER supplies it for each type, so a
// described type that is not registered fails at link time.
template <class T>
struct TypeDescriber {
    static void Describe(TypeBuilder<T>& t);
};

// ComponentStep bits of the steps T (or a base below Component) overrides. T befriends it (through
// SEASIDE_TYPE), so overrides may be private.
template <class T>
struct StepOverrides {
    static std::uint32_t Of();
};

namespace detail {

// Every type without a specialisation below counts as Object, which is how pointer parameters get
// their kind. Unsupported types also land here, but ConvertArgument rejects them at compile time.
template <class A>
struct ArgKindOf {
    static constexpr ArgKind kind = ArgKind::Object;
};
template <>
struct ArgKindOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgKindOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgKindOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgKindOf<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
};

// Converts a call argument to the parameter type A; false when it does not fit.
template <class A>
bool ConvertArgument(const Variant& v, std::decay_t<A>& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        return false;
    } else if constexpr (std::is_same_v<D, int>) {
        // Matches are exact apart from float: an int parameter takes neither a float nor a bool.
        if (auto* i = std::get_if<int>(&v)) return out = *i, true;
        return false;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        // Whole numbers may arrive as int, so 3 is accepted as 3.0f.
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        if (auto* r = std::get_if<Ref<Object>>(&v)) {
            // An empty reference converts to a null pointer and succeeds. A live object of the
            // wrong class fails, so the method is not called with null in its place.
            out = r->Get() ? dynamic_cast<P*>(r->Get()) : nullptr;
            return r->Get() == nullptr || out != nullptr;
        }
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    } else {
        // The condition depends on D, so it fires only when this branch is instantiated, not
        // whenever the header is compiled.
        static_assert(sizeof(D) == 0, "unsupported method argument type");
    }
}

template <class T>
TypeKind KindOf() {
    // Object is tested after the narrower kinds, because components and assets are Objects too and
    // would otherwise be reported as plain Object. What matches nothing is a record.
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return TypeKind::GameObject;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return TypeKind::Component;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        return TypeKind::Asset;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return TypeKind::Object;
    } else {
        return TypeKind::Record;
    }
}

template <class T>
const TypeInfo& BuildType(const char* name);
template <class T>
const TypeInfo& BuildInterface(const char* name);

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // An authored numeric field whose value must lie in [range.min, range.max].
    template <class C, class F>
    TypeBuilder& Field(std::string name, F C::*member, FieldRange range) {
        static_assert(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>, "a range needs a numeric field");
        // The other overload appends the entry, so back() is the field just added. The range is
        // stored here, not checked.
        Field(std::move(name), member);
        _info.fields.back().range = range;
        return *this;
    }

    // An authored field. C is T or one of its bases.
    template <class C, class F>
    TypeBuilder& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of an unrelated class");
        // The accessor needs self to be a T pointer turned into void*, as cast and recordFactory
        // return it. Going through T before C lets the compiler apply the offset when C is not at
        // the start of T.
        FieldInfo field{std::move(name), std::type_index(typeid(F)),
                        FieldOps{
                            [](void* f, const Json& j, LoadContext& ctx, const std::string& p) {
                                return FieldTraits<F>::Read(*static_cast<F*>(f), j, ctx, p);
                            },
                            [](const void* f) { return FieldTraits<F>::Write(*static_cast<const F*>(f)); },
                            [](const void* s, void* t, const CopyContext& ctx) {
                                FieldTraits<F>::Copy(*static_cast<const F*>(s), *static_cast<F*>(t), ctx);
                            },
                            []() { return FieldTraits<F>::TypeName(); }},
                        [member](void* self) -> void* { return &(static_cast<C*>(static_cast<T*>(self))->*member); },
                        &_info, std::nullopt};
        _info.fields.push_back(std::move(field));
        return *this;
    }

    // A public method that content may call, with no argument or one.
    template <class C, class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        // The Variant is ignored and so is the method's return value. Const methods do not match
        // this signature.
        _info.methods.push_back({std::move(name), ArgKind::None, nullptr,
                                 [method](void* self, const Variant&) { (static_cast<T*>(self)->*method)(); }, &_info});
        return *this;
    }
    template <class C, class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using D = std::decay_t<A>;
        const TypeInfo* objectType = nullptr;
        if constexpr (std::is_pointer_v<D>) {
            using P = std::remove_pointer_t<D>;
            // Pointer types without a StaticType leave objectType null, so the entry then says
            // Object without naming a class.
            if constexpr (detail::HasStaticType<P>) objectType = &P::StaticType();
        }
        _info.methods.push_back({std::move(name), detail::ArgKindOf<D>::kind, objectType,
                                 [method](void* self, const Variant& v) {
                                     // If the argument does not fit, the method is not called and
                                     // nothing is reported from here. A float method called with
                                     // int 2 receives 2.0f; called with a string, it is skipped.
                                     D argument{};
                                     if (detail::ConvertArgument<A>(v, argument))
                                         (static_cast<T*>(self)->*method)(argument);
                                 },
                                 &_info});
        return *this;
    }

    // An interface that T implements (declared with SEASIDE_INTERFACE).
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>, "T does not implement I");
        _info.bases.push_back(&I::StaticType());
        return *this;
    }

private:
    TypeInfo& _info;
};

template <class T>
std::uint32_t StepOverrides<T>::Of() {
    // &T::Update names the class that declares the step: Component itself when nothing overrides it.
    std::uint32_t steps = kStepNone;
    // The pointer type names the declaring class, so an override in an intermediate base counts
    // too: if Base overrides Update and Derived does not, the pointer for Derived belongs to Base
    // and the bit is set. Overloading a step name would make the expression ambiguous and stop
    // compilation.
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) steps |= kStepFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) steps |= kStepUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) steps |= kStepLateUpdate;
    return steps;
}

namespace detail {

template <class T>
const TypeInfo& BuildType(const char* name) {
    auto* info = new TypeInfo();  // lives for the whole program, like the type itself
    info->name = name;
    info->kind = KindOf<T>();
    info->type = std::type_index(typeid(T));
    // Asking for the base's StaticType builds the base first if needed, so types may be registered
    // in any order. Super is pushed before Describe runs and therefore precedes any interfaces in
    // bases.
    if constexpr (requires { typename T::Super; }) {
        info->bases.push_back(&T::Super::StaticType());
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        // The void pointer holds the address of the T part, which the field and method lambdas
        // cast straight back to T.
        info->cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        // Abstract types and those without a public default constructor get no factory but are
        // otherwise described in full.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->factory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    } else {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->recordFactory = []() -> void* { return new T(); };
            // The caller owns what recordFactory returns and must release it here, since deleting
            // through void* would not run the destructor.
            info->recordDeleter = [](void* p) { delete static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<Component, T>) info->overriddenSteps = StepOverrides<T>::Of();
    // The builder is temporary; the lambdas it stores capture member pointers and not the builder,
    // while the info they belong to stays allocated.
    TypeBuilder<T> builder(*info);
    TypeDescriber<T>::Describe(builder);
    return *info;
}

template <class T>
const TypeInfo& BuildInterface(const char* name) {
    auto* info = new TypeInfo();
    info->name = name;
    info->kind = TypeKind::Interface;
    info->type = std::type_index(typeid(T));
    // An interface need not derive from Object: dynamic_cast starts from the object's real class
    // and crosses over to T when that class implements it.
    info->isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    info->cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    return *info;
}

}  // namespace detail
}  // namespace seaside
