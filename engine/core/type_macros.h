/*
 * Connects classes to their TypeInfo. The in-class macros declare StaticType and grant access to
 * the describing templates; the register macros define StaticType around a local static, so the
 * info is built on the first call, and a file-level bool makes that call and registers the result
 * during static initialisation. The generic macros define StaticType inside the class and do not
 * register it.
 */
#pragma once
// Declarations that put a type into the type registry. In the class:
//   SEASIDE_TYPE(Name, Base)    components, data assets and other Objects
//   SEASIDE_RECORD(Name)        plain records embedded in fields (no Object base)
//   SEASIDE_INTERFACE(Name)     interfaces that content and lookups name
// and once in a .cpp file:
//   SEASIDE_REGISTER(Name) { t.Field("_speed", &Name::_speed); t.Method("Play", &Name::Play); }
//   SEASIDE_REGISTER_INTERFACE(Name)

namespace seaside {
// References and friend declarations need no more than these, so a header that declares a type
// with SEASIDE_TYPE does not need the builder; the file that registers it does.
class TypeInfo;
template <class T>
struct TypeDescriber;
template <class T>
struct StepOverrides;
}  // namespace seaside

// The friends let a registration body name private fields and let step detection see private
// overrides. The expansion ends in a private section, so public members after it need their own
// access label. A subclass that leaves the macro out inherits GetType and reports itself as its
// base.
#define SEASIDE_TYPE(T, Base)                                                   \
public:                                                                        \
    using Super = Base;                                                        \
    static const ::seaside::TypeInfo& StaticType();                            \
    const ::seaside::TypeInfo& GetType() const override { return StaticType(); } \
                                                                               \
private:                                                                       \
    friend struct ::seaside::StepOverrides<T>;                                 \
    friend struct ::seaside::TypeDescriber<T>;

// Adds no virtual function and no Super, so BuildType gives the record no base from here. As with
// SEASIDE_TYPE, what follows the macro is private.
#define SEASIDE_RECORD(T)                           \
public:                                            \
    static const ::seaside::TypeInfo& StaticType(); \
                                                   \
private:                                           \
    friend struct ::seaside::TypeDescriber<T>;

// Leaves the class in a public section, unlike the two macros above, and grants no friends because
// interfaces have no described members.
#define SEASIDE_INTERFACE(T) \
public:                     \
    static const ::seaside::TypeInfo& StaticType();

// Two levels are needed because ## does not expand its operands. The outer macro expands __LINE__
// first, so 12 gives seaside_registered_12 and several registrations can share a file, provided
// each stands on its own line.
#define SEASIDE_CONCAT_INNER(a, b) a##b
#define SEASIDE_CONCAT(a, b) SEASIDE_CONCAT_INNER(a, b)

// Use at namespace scope, followed by a body in braces, which may be empty; inside it t is the
// builder. Describe is declared before StaticType because a specialisation must be declared before
// the use in BuildType, and defined last so that the braces attach to it. The local static lets
// another file's initialiser ask for the type before this one has run. The argument's spelling
// becomes the name: SEASIDE_REGISTER(Door) yields "Door".
#define SEASIDE_REGISTER(T)                                                                      \
    template <>                                                                                  \
    void ::seaside::TypeDescriber<T>::Describe(::seaside::TypeBuilder<T>& t);                    \
    const ::seaside::TypeInfo& T::StaticType() {                                                 \
        static const ::seaside::TypeInfo& info = ::seaside::detail::BuildType<T>(#T);            \
        return info;                                                                             \
    }                                                                                            \
    [[maybe_unused]] static const bool SEASIDE_CONCAT(seaside_registered_, __LINE__) =           \
        ::seaside::Registry::Register(T::StaticType());                                          \
    template <>                                                                                  \
    void ::seaside::TypeDescriber<T>::Describe([[maybe_unused]] ::seaside::TypeBuilder<T>& t)

// Takes no body, since BuildInterface never calls Describe. The local static gives the same
// independence from initialisation order as above.
#define SEASIDE_REGISTER_INTERFACE(T)                                                            \
    const ::seaside::TypeInfo& T::StaticType() {                                                 \
        static const ::seaside::TypeInfo& info = ::seaside::detail::BuildInterface<T>(#T);       \
        return info;                                                                             \
    }                                                                                            \
    [[maybe_unused]] static const bool SEASIDE_CONCAT(seaside_registered_, __LINE__) =           \
        ::seaside::Registry::Register(T::StaticType());

// For class templates whose every instantiation is a type of its own (ValueAsset<int>, ...): the
// name is given as an expression; fields are described by a partial specialisation of
// TypeDescriber<Template<T>>. Instantiations are not findable by name, only concrete subclasses are.
#define SEASIDE_GENERIC_TYPE(Self, Base, nameExpression)                                                  \
public:                                                                                                 \
    using Super = Base;                                                                                 \
    static const ::seaside::TypeInfo& StaticType() {                                                    \
        static const ::seaside::TypeInfo& info = ::seaside::detail::BuildType<Self>((nameExpression).c_str()); \
        return info;                                                                                    \
    }                                                                                                   \
    const ::seaside::TypeInfo& GetType() const override { return StaticType(); }                        \
                                                                                                        \
private:                                                                                                \
    friend struct ::seaside::StepOverrides<Self>;                                                       \
    friend struct ::seaside::TypeDescriber<Self>;

// The name expression must yield an object with c_str(), such as a std::string, and is evaluated
// once per instantiation, on the first StaticType call. A Self with a comma in its template
// arguments would be split by the preprocessor, so pass the plain class name or an alias.
#define SEASIDE_GENERIC_RECORD(Self, nameExpression)                                                      \
public:                                                                                                 \
    static const ::seaside::TypeInfo& StaticType() {                                                    \
        static const ::seaside::TypeInfo& info = ::seaside::detail::BuildType<Self>((nameExpression).c_str()); \
        return info;                                                                                    \
    }                                                                                                   \
                                                                                                        \
private:                                                                                                \
    friend struct ::seaside::TypeDescriber<Self>;
