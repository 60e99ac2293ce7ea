/*
 * Converts authored field values between JSON and engine types, and copies records field by field.
 * Readers check the JSON's shape, report a bad value to the LoadContext with its pointer, and
 * return false or null. The quaternion, colour and curve readers collect into locals first, so a
 * failed read leaves the field as it was. Records of a kind are looked up in the Registry by type
 * name and their fields are read through it again, so such records can nest.
 */
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/registry.h"

namespace seaside {

// The JSON parser stores 5 as unsigned and -5 as signed, so both cases share one name; 5.0 is a
// float and gives "number".
std::string detail::JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "integer";
        case Json::value_t::number_float: return "number";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "array";
        case Json::value_t::object: return "object";
        default: return "unsupported value";
    }
}

// Null comes from references whose target type has no StaticType; they are described as plain
// Object.
std::string detail::TypeNameOf(const TypeInfo* type) { return type ? type->name : std::string("Object"); }

std::string detail::NumberText(double value) { return fmt::format("{}", value); }

// Expects a JSON number: get<double> throws on a string or list, so callers test is_number first.
bool detail::ReadFloat(const Json& j, float& out, LoadContext& ctx, const std::string& pointer) {
    const double value = j.get<double>();
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // 1e39 is refused because float ends near 3.4e38 and casting a larger value would be
    // undefined.
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        ctx.Error(pointer, "expected a number the field can hold (at most " +
                               NumberText(std::numeric_limits<float>::max()) + " either way), found " + j.dump());
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// Stops at the first bad element, so out may be partly filled when this returns false; callers
// pass a local array and copy from it on success. The count must match exactly: a list of 2 fails
// where 3 are expected.
bool detail::ReadFloats(const Json& j, float* out, std::size_t count, LoadContext& ctx, const std::string& pointer,
                        const char* expected) {
    if (!j.is_array() || j.size() != count) {
        ctx.Error(pointer, std::string("expected ") + expected + ", found " + JsonTypeName(j));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            ctx.Error(pointer + "/" + std::to_string(i), "expected number, found " + JsonTypeName(j[i]));
            return false;
        }
        if (!ReadFloat(j[i], out[i], ctx, pointer + "/" + std::to_string(i))) return false;
    }
    return true;
}

Json detail::WriteRecord(const TypeInfo& type, const void* record) {
    Json out = Json::object();
    for (const FieldInfo& f : type.fields) out[f.name] = f.ops.write(f.address(const_cast<void*>(record)));
    return out;
}

void detail::CopyRecord(const TypeInfo& type, const void* source, void* target, const CopyContext& ctx) {
    // The context goes down to each field, so that references inside the record can be mapped to
    // their copied objects.
    for (const FieldInfo& f : type.fields) f.ops.copy(f.address(const_cast<void*>(source)), f.address(target), ctx);
}

namespace {

// The registered types a record of a kind of base may name: creatable Objects that are neither
// components, assets nor scene objects, derived from base (or implementing it), by name.
std::vector<const TypeInfo*> KindsOf(const TypeInfo& base) {
    std::vector<const TypeInfo*> kinds;
    for (const TypeInfo* type : Registry::All())
        if (type->kind == TypeKind::Object && type->factory && type->IsA(base)) kinds.push_back(type);
    return kinds;
}

// Serves only error messages, so a valid record never pays for the walk over the registry. Two
// kinds A and B give "one of A, B".
std::string KindList(const TypeInfo& base) {
    std::string names;
    for (const TypeInfo* kind : KindsOf(base)) names += (names.empty() ? "" : ", ") + kind->name;
    return names.empty() ? "none is registered" : "one of " + names;
}

// Must stay the same test as in KindsOf, or an error could list a kind that is then refused.
bool IsKindOf(const TypeInfo* type, const TypeInfo& base) {
    return type && type->kind == TypeKind::Object && type->factory && type->IsA(base);
}

}  // namespace

std::string detail::KindRecordTypeName(const TypeInfo& base) {
    return "record {\"type\": <kind of " + base.name + ">, \"fields\": {...}}";
}

std::unique_ptr<Object> detail::ReadKindRecord(const TypeInfo& base, const Json& j, LoadContext& ctx,
                                               const std::string& pointer) {
    if (!j.is_object()) {
        ctx.Error(pointer, "expected " + KindRecordTypeName(base) + " or null, found " + JsonTypeName(j));
        return nullptr;
    }
    // Unknown keys are reported without stopping. A misspelt "fields" gives an error here and the
    // record keeps the values its factory gave it.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            ctx.Error(pointer + "/" + it.key(), "unknown field \"" + it.key() + "\" of a record of a kind of " +
                                                    base.name + " (expected \"type\" and \"fields\")");
    const auto type = j.find("type");
    if (type == j.end()) {
        ctx.Error(pointer, "missing field \"type\": the kind of " + base.name + ", " + KindList(base));
        return nullptr;
    }
    if (!type->is_string()) {
        ctx.Error(pointer + "/type", "expected the name of a kind of " + base.name + ", " + KindList(base) +
                                         ", found " + JsonTypeName(*type));
        return nullptr;
    }
    const std::string name = type->get<std::string>();
    const TypeInfo* info = Registry::Find(name);
    // Checked before the factory is called: passing means the name is registered, the factory
    // exists and the caller's cast to the field's type will hold.
    if (!IsKindOf(info, base)) {
        const std::string what = !info ? "unknown kind \"" + name + "\"" : "\"" + name + "\" is not a kind of " + base.name;
        ctx.Error(pointer + "/type", what + ": expected a kind of " + base.name + ", " + KindList(base));
        return nullptr;
    }
    std::unique_ptr<Object> record = info->factory();
    // "fields" may be absent, which leaves the factory's values. If it is present but not an
    // object, the error is reported and the record is still returned.
    if (const auto fields = j.find("fields"); fields != j.end()) {
        if (fields->is_object()) {
            Registry::ReadFields(*info, record.get(), *fields, ctx, pointer + "/fields");
        } else {
            ctx.Error(pointer + "/fields", "expected an object of field values of " + name + ", found " +
                                               JsonTypeName(*fields));
        }
    }
    return record;
}

// No record is written as JSON null, which the field's reader turns back into an empty pointer.
Json detail::WriteKindRecord(const Object* record) {
    if (!record) return nullptr;
    const TypeInfo& type = record->GetType();
    std::vector<const FieldInfo*> fields;
    type.CollectFields(fields);
    Json values = Json::object();
    // A field for which FieldHost finds no host is left out of the output.
    for (const FieldInfo* field : fields)
        if (void* host = Registry::FieldHost(*field, const_cast<Object&>(*record)))
            values[field->name] = field->ops.write(field->address(host));
    // The JSON library turns a list of pairs that start with strings into an object, not an array.
    return Json{{"type", type.name}, {"fields", std::move(values)}};
}

// The copy has the source's actual type, not the base the field declares, and that type needs a
// factory. The caller owns the result.
std::unique_ptr<Object> detail::CopyKindRecord(const Object& source, const CopyContext& ctx) {
    const TypeInfo& type = source.GetType();
    std::unique_ptr<Object> copy = type.factory();
    Registry::CopyFields(type, const_cast<Object&>(source), *copy, ctx);
    return copy;
}

bool FieldTraits<Quaternion>::Read(Quaternion& f, const Json& j, LoadContext& ctx, const std::string& p) {
    // Only a list of exactly four is taken as a quaternion. Everything else falls through to the
    // Euler branch, whose error text therefore names both forms.
    if (j.is_array() && j.size() == 4) {
        float v[4];
        if (!detail::ReadFloats(j, v, 4, ctx, p, "quaternion [x, y, z, w]")) return false;
        // Content puts w last while the constructor takes it first: [0, 0, 0, 1] becomes the
        // identity. Normalizing makes up for rounded numbers in content.
        f = glm::normalize(Quaternion(v[3], v[0], v[1], v[2]));
        return true;
    }
    float e[3];
    if (!detail::ReadFloats(j, e, 3, ctx, p, "Euler angles [x, y, z] or quaternion [x, y, z, w]")) return false;
    f = Quat::Euler(e[0], e[1], e[2]);
    return true;
}

// The result is three angles even when the rotation was read from four numbers.
Json FieldTraits<Quaternion>::Write(const Quaternion& f) {
    const Vector3 e = Quat::ToEuler(f);
    return Json::array({e.x, e.y, e.z});
}

bool FieldTraits<Color>::Read(Color& f, const Json& j, LoadContext& ctx, const std::string& p) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length tests are needed because sscanf ignores text after its last field: "#FF80001"
        // would otherwise match the first pattern.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) {
            ctx.Error(p, "expected colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
            return false;
        }
        // "#FF8000" gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0; alpha keeps its
        // preset 255 and becomes 1.
        f = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Preset to ones so that a list of three numbers leaves v[3] at 1, an opaque colour.
        float v[4] = {1, 1, 1, 1};
        if (!detail::ReadFloats(j, v, j.size(), ctx, p, "colour [r, g, b, a]")) return false;
        f = {v[0], v[1], v[2], v[3]};
        return true;
    }
    ctx.Error(p, "expected colour [r, g, b, a] or \"#RRGGBBAA\", found " + detail::JsonTypeName(j));
    return false;
}

// Four numbers are written whichever form was read, so a hex string does not come back as one.
Json FieldTraits<Color>::Write(const Color& f) { return Json::array({f.r, f.g, f.b, f.a}); }

bool FieldTraits<AnimationCurve>::Read(AnimationCurve& f, const Json& j, LoadContext& ctx, const std::string& p) {
    const Json* keys = &j;
    // Both a bare list and an object holding "keys" are accepted; Write produces the bare list.
    if (j.is_object() && j.contains("keys")) keys = &j["keys"];
    if (!keys->is_array()) {
        ctx.Error(p, "expected curve (list of keys), found " + detail::JsonTypeName(j));
        return false;
    }
    std::vector<Keyframe> frames;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        const std::string kp = p + "/" + std::to_string(i);
        if (!k.is_object()) {
            ctx.Error(kp, "expected key {\"time\", \"value\", \"inTangent\", \"outTangent\"}, found " +
                              detail::JsonTypeName(k));
            return false;
        }
        // A fresh key per element: fields the content leaves out keep Keyframe's initial values.
        Keyframe key;
        for (auto it = k.begin(); it != k.end(); ++it) {
            // Picks the member to fill by name. A null target means an unknown name, which fails
            // the whole curve, unlike the unknown keys in ReadKindRecord.
            float* target = it.key() == "time"         ? &key.time
                            : it.key() == "value"      ? &key.value
                            : it.key() == "inTangent"  ? &key.inTangent
                            : it.key() == "outTangent" ? &key.outTangent
                                                       : nullptr;
            if (!target) {
                ctx.Error(kp + "/" + it.key(), "unknown field \"" + it.key() + "\" of a curve key");
                return false;
            }
            if (!it.value().is_number()) {
                ctx.Error(kp + "/" + it.key(), "expected number, found " + detail::JsonTypeName(it.value()));
                return false;
            }
            if (!detail::ReadFloat(it.value(), *target, ctx, kp + "/" + it.key())) return false;
        }
        frames.push_back(key);
    }
    // The field is replaced only once every key has been read without error.
    f = AnimationCurve(std::move(frames));
    return true;
}

Json FieldTraits<AnimationCurve>::Write(const AnimationCurve& f) {
    Json keys = Json::array();
    for (const Keyframe& k : f.Keys())
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    return keys;
}

}  // namespace seaside
