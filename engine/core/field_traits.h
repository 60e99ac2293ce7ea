#pragma once
// FieldTraits<T>: how an authored field of type T is read from content, written back to JSON and
// copied when a hierarchy is instantiated. Specialised for numbers, strings, vectors, colours,
// curves, enums, Ref handles, lists and records; other headers add their own (wired events).
// Included through engine/core/registry.h; include that header instead.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/math.h"

namespace seaside {

template <class T, class Enable = void>
struct FieldTraits;  // undefined: registering a field of an unsupported type fails to compile

// Optional names for enum fields: specialise with a static array of {value, "Name"} pairs.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

namespace detail {
template <class T>
concept HasStaticType = requires { T::StaticType(); };

std::string JsonTypeName(const Json& j);
bool ReadFloats(const Json& j, float* out, std::size_t count, LoadContext& ctx, const std::string& pointer,
                const char* expected);
Json WriteRecord(const TypeInfo& type, const void* record);
void CopyRecord(const TypeInfo& type, const void* source, void* target, const CopyContext& ctx);
std::string TypeNameOf(const TypeInfo* type);
// Records of a kind (see FieldTraits<std::unique_ptr<T>>): read, written and copied by their type.
std::unique_ptr<Object> ReadKindRecord(const TypeInfo& base, const Json& j, LoadContext& ctx, const std::string& pointer);
Json WriteKindRecord(const Object* record);
std::unique_ptr<Object> CopyKindRecord(const Object& source, const CopyContext& ctx);
std::string KindRecordTypeName(const TypeInfo& base);
// Shortest text of a number: 1, 0.25, 2147483647.
std::string NumberText(double value);
// A JSON number into a float; an error when it is beyond the float range.
bool ReadFloat(const Json& j, float& out, LoadContext& ctx, const std::string& pointer);

// Whether a JSON integer fits T without wrapping around.
template <class T>
bool FitsInteger(const Json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const std::int64_t v = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        return v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
    } else {
        return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
    }
}
template <class T>
void ReportIntegerOutOfType(const Json& j, LoadContext& ctx, const std::string& p) {
    ctx.Error(p, "expected integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()) + ", found " + j.dump());
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Read(bool& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_boolean()) {
            ctx.Error(p, "expected bool, found " + detail::JsonTypeName(j));
            return false;
        }
        f = j.get<bool>();
        return true;
    }
    static Json Write(const bool& f) { return f; }
    static void Copy(const bool& s, bool& t, const CopyContext&) { t = s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() { return "integer"; }
    static bool Read(T& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_number_integer()) {
            ctx.Error(p, "expected integer, found " + detail::JsonTypeName(j));
            return false;
        }
        if (!detail::FitsInteger<T>(j)) {
            detail::ReportIntegerOutOfType<T>(j, ctx, p);
            return false;
        }
        f = j.get<T>();
        return true;
    }
    static Json Write(const T& f) { return f; }
    static void Copy(const T& s, T& t, const CopyContext&) { t = s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string TypeName() { return "number"; }
    static bool Read(T& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_number()) {
            ctx.Error(p, "expected number, found " + detail::JsonTypeName(j));
            return false;
        }
        if constexpr (std::is_same_v<T, float>) {
            return detail::ReadFloat(j, f, ctx, p);
        } else {
            f = j.get<T>();
            return true;
        }
    }
    static Json Write(const T& f) { return f; }
    static void Copy(const T& s, T& t, const CopyContext&) { t = s; }
};

template <>
struct FieldTraits<std::string> {
    static std::string TypeName() { return "string"; }
    static bool Read(std::string& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_string()) {
            ctx.Error(p, "expected string, found " + detail::JsonTypeName(j));
            return false;
        }
        f = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& f) { return f; }
    static void Copy(const std::string& s, std::string& t, const CopyContext&) { t = s; }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string TypeName() { return "array of " + std::to_string(N) + " numbers"; }
    static bool Read(V& f, const Json& j, LoadContext& ctx, const std::string& p) {
        float values[N];
        const std::string expected = TypeName();
        if (!detail::ReadFloats(j, values, N, ctx, p, expected.c_str())) return false;
        for (int i = 0; i < N; ++i) f[i] = values[i];
        return true;
    }
    static Json Write(const V& f) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(f[i]);
        return a;
    }
    static void Copy(const V& s, V& t, const CopyContext&) { t = s; }
};

// Rotations are authored as Euler angles in degrees [x, y, z] (or a quaternion [x, y, z, w]).
template <>
struct FieldTraits<Quaternion> {
    static std::string TypeName() { return "Euler angles [x, y, z] or quaternion [x, y, z, w]"; }
    static bool Read(Quaternion& f, const Json& j, LoadContext& ctx, const std::string& p);
    static Json Write(const Quaternion& f);
    static void Copy(const Quaternion& s, Quaternion& t, const CopyContext&) { t = s; }
};

// Colours are [r, g, b] or [r, g, b, a] in 0 … 1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static std::string TypeName() { return "colour [r, g, b, a] or \"#RRGGBBAA\""; }
    static bool Read(Color& f, const Json& j, LoadContext& ctx, const std::string& p);
    static Json Write(const Color& f);
    static void Copy(const Color& s, Color& t, const CopyContext&) { t = s; }
};

// Curves are a list of keys {"time", "value", "inTangent", "outTangent"}.
template <>
struct FieldTraits<AnimationCurve> {
    static std::string TypeName() { return "curve (list of keys)"; }
    static bool Read(AnimationCurve& f, const Json& j, LoadContext& ctx, const std::string& p);
    static Json Write(const AnimationCurve& f);
    static void Copy(const AnimationCurve& s, AnimationCurve& t, const CopyContext&) { t = s; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static std::string TypeName() {
        if constexpr (EnumNames<E>::defined) {
            std::string names;
            for (const auto& [value, name] : EnumNames<E>::values) names += (names.empty() ? "" : ", ") + std::string(name);
            return "one of " + names;
        } else {
            return "integer";
        }
    }
    static bool Read(E& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (j.is_number_integer()) {
            if (!detail::FitsInteger<U>(j)) {
                detail::ReportIntegerOutOfType<U>(j, ctx, p);
                return false;
            }
            f = static_cast<E>(j.get<U>());
            return true;
        }
        if constexpr (EnumNames<E>::defined) {
            if (j.is_string()) {
                for (const auto& [value, name] : EnumNames<E>::values) {
                    if (j.get<std::string>() == name) {
                        f = value;
                        return true;
                    }
                }
                ctx.Error(p, "expected " + TypeName() + ", found \"" + j.get<std::string>() + "\"");
                return false;
            }
        }
        ctx.Error(p, "expected " + TypeName() + ", found " + detail::JsonTypeName(j));
        return false;
    }
    static Json Write(const E& f) {
        if constexpr (EnumNames<E>::defined) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (value == f) return name;
        }
        return static_cast<U>(f);
    }
    static void Copy(const E& s, E& t, const CopyContext&) { t = s; }
};

// References are authored as paths (see docs/content-format.md) or null.
template <class T>
struct FieldTraits<Ref<T>> {
    static const TypeInfo* Expected() {
        if constexpr (detail::HasStaticType<T>) {
            return &T::StaticType();
        } else {
            return nullptr;
        }
    }
    static std::string TypeName() { return "reference to " + detail::TypeNameOf(Expected()); }
    static bool Read(Ref<T>& f, const Json& j, LoadContext& ctx, const std::string& p) {
        Ref<T>* field = &f;
        ctx.ResolveReference(j, p, Expected(), [field](Object* target) {
            T* typed = nullptr;
            if (target) {
                typed = dynamic_cast<T*>(target);
            }
            field->Reset(typed);
        });
        return true;
    }
    static Json Write(const Ref<T>& f) {
        const Object* o = Ref<T>::AsObject(f.Get());
        return o ? Json(o->Name()) : Json(nullptr);
    }
    static void Copy(const Ref<T>& s, Ref<T>& t, const CopyContext& ctx) {
        T* source = s.Get();
        if (!source) {
            t.Reset();
            return;
        }
        Object* mapped = ctx.Map(const_cast<Object*>(Ref<T>::AsObject(source)));
        t.Reset(dynamic_cast<T*>(mapped));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string TypeName() { return "list of " + FieldTraits<T>::TypeName(); }
    static bool Read(std::vector<T>& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_array()) {
            ctx.Error(p, "expected " + TypeName() + ", found " + detail::JsonTypeName(j));
            return false;
        }
        // Sized once, before any element is read: references resolved later point into it.
        f.clear();
        f.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i)
            ok = FieldTraits<T>::Read(f[i], j[i], ctx, p + "/" + std::to_string(i)) && ok;
        return ok;
    }
    static Json Write(const std::vector<T>& f) {
        Json a = Json::array();
        for (const T& e : f) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& t, const CopyContext& ctx) {
        t.clear();
        t.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(s[i], t[i], ctx);
    }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> {
    static std::string TypeName() { return "object of " + FieldTraits<T>::TypeName(); }
    static bool Read(std::map<std::string, T>& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_object()) {
            ctx.Error(p, "expected " + TypeName() + ", found " + detail::JsonTypeName(j));
            return false;
        }
        f.clear();
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it)
            ok = FieldTraits<T>::Read(f[it.key()], it.value(), ctx, p + "/" + it.key()) && ok;
        return ok;
    }
    static Json Write(const std::map<std::string, T>& f) {
        Json o = Json::object();
        for (const auto& [k, v] : f) o[k] = FieldTraits<T>::Write(v);
        return o;
    }
    static void Copy(const std::map<std::string, T>& s, std::map<std::string, T>& t, const CopyContext& ctx) {
        t.clear();
        for (const auto& [k, v] : s) FieldTraits<T>::Copy(v, t[k], ctx);
    }
};

// Records: plain structs declared with SEASIDE_RECORD, authored as JSON objects by field name.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::HasStaticType<T> && !std::is_base_of_v<Object, T> &&
                                       std::is_class_v<T> && std::is_default_constructible_v<T>>> {
    static std::string TypeName() { return T::StaticType().name; }
    static bool Read(T& f, const Json& j, LoadContext& ctx, const std::string& p) {
        if (!j.is_object()) {
            ctx.Error(p, "expected " + TypeName() + " (an object), found " + detail::JsonTypeName(j));
            return false;
        }
        Registry::ReadFields(T::StaticType(), &f, j, ctx, p);
        return true;
    }
    static Json Write(const T& f) { return detail::WriteRecord(T::StaticType(), &f); }
    static void Copy(const T& s, T& t, const CopyContext& ctx) { detail::CopyRecord(T::StaticType(), &s, &t, ctx); }
};

// Records of a kind: a field that holds one record of any registered type that derives from T (or
// implements the interface T), chosen in content by its name, or none (null):
//   {"type": "Quest_UnlockObject", "fields": {"_unlockableId": "cooking_place"}}
// The kinds are Objects registered with SEASIDE_TYPE that are neither components nor assets; their
// fields may hold references and wired calls, resolved like any other field of the file.
template <class T>
struct FieldTraits<std::unique_ptr<T>, std::enable_if_t<detail::HasStaticType<T>>> {
    static std::string TypeName() { return detail::KindRecordTypeName(T::StaticType()); }
    static bool Read(std::unique_ptr<T>& f, const Json& j, LoadContext& ctx, const std::string& p) {
        f.reset();
        if (j.is_null()) return true;
        std::unique_ptr<Object> made = detail::ReadKindRecord(T::StaticType(), j, ctx, p);
        if (!made) return false;
        f.reset(dynamic_cast<T*>(made.release()));  // ReadKindRecord made a T: the cast holds
        return true;
    }
    static Json Write(const std::unique_ptr<T>& f) { return detail::WriteKindRecord(Ref<T>::AsObject(f.get())); }
    static void Copy(const std::unique_ptr<T>& s, std::unique_ptr<T>& t, const CopyContext& ctx) {
        t.reset();
        const Object* source = Ref<T>::AsObject(s.get());
        if (!source) return;
        t.reset(dynamic_cast<T*>(detail::CopyKindRecord(*source, ctx).release()));
    }
};

}  // namespace seaside
