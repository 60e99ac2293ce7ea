#pragma once
// ValueAsset<T>: an observable value kept in a shared data asset. Its run-time value lasts until
// the app closes (it is not saved); ValueChanged fires after a different value has been stored.
#include <string>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"

namespace seaside {

// The short name of a value type, used in type names such as "ValueAsset<int>".
template <class T>
std::string ValueTypeLabel();
template <>
inline std::string ValueTypeLabel<bool>() { return "bool"; }
template <>
inline std::string ValueTypeLabel<int>() { return "int"; }
template <>
inline std::string ValueTypeLabel<float>() { return "float"; }
template <>
inline std::string ValueTypeLabel<std::string>() { return "string"; }
template <>
inline std::string ValueTypeLabel<Vector2>() { return "Vector2"; }
template <>
inline std::string ValueTypeLabel<Vector3>() { return "Vector3"; }
template <>
inline std::string ValueTypeLabel<AnimationCurve>() { return "AnimationCurve"; }

template <class T>
class ValueAsset : public Asset {
    SEASIDE_GENERIC_TYPE(ValueAsset<T>, Asset, "ValueAsset<" + ValueTypeLabel<T>() + ">")

public:
    Event<T> ValueChanged;

    virtual T Value() const { return _value; }
    // Equal values (exact comparison) change nothing and raise nothing.
    virtual void SetValue(const T& value) {
        if (value == _value) return;
        _value = value;
        ValueChanged.Raise(_value);
    }

protected:
    T _value{};
};

template <class T>
struct TypeDescriber<ValueAsset<T>> {
    static void Describe(TypeBuilder<ValueAsset<T>>& t) { t.Field("_value", &ValueAsset<T>::_value); }
};

class AnimationCurveAsset : public ValueAsset<AnimationCurve> {
    SEASIDE_TYPE(AnimationCurveAsset, ValueAsset<AnimationCurve>)
};
class BoolAsset : public ValueAsset<bool> {
    SEASIDE_TYPE(BoolAsset, ValueAsset<bool>)
};
class FloatAsset : public ValueAsset<float> {
    SEASIDE_TYPE(FloatAsset, ValueAsset<float>)
};
class IntAsset : public ValueAsset<int> {
    SEASIDE_TYPE(IntAsset, ValueAsset<int>)
};
class StringAsset : public ValueAsset<std::string> {
    SEASIDE_TYPE(StringAsset, ValueAsset<std::string>)
};
class Vector2Asset : public ValueAsset<Vector2> {
    SEASIDE_TYPE(Vector2Asset, ValueAsset<Vector2>)
};
class Vector3Asset : public ValueAsset<Vector3> {
    SEASIDE_TYPE(Vector3Asset, ValueAsset<Vector3>)
};

}  // namespace seaside
