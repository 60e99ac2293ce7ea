#pragma once
// ValueReference<T>: a field that holds either an inline value or a link to a ValueAsset<T>.
// Authored references that use an asset hold the same asset in both slots: assetReference is read
// by Value(), _assetReference receives the change subscriptions.
#include "engine/core/ref.h"
#include "game/framework/value_asset.h"
#include "game/framework/velto_logger.h"

namespace seaside {

template <class T>
class ValueReference {
    SEASIDE_GENERIC_RECORD(ValueReference<T>, "ValueReference<" + ValueTypeLabel<T>() + ">")

public:
    using Handler = typename Event<T>::Handler;

    bool useValue = true;
    T _value{};
    Ref<ValueAsset<T>> assetReference;
    bool editAsset = false;
    Ref<ValueAsset<T>> _assetReference;

    ValueReference() = default;
    explicit ValueReference(T value) : _value(std::move(value)) {}

    T Value() const {
        if (useValue) return _value;
        if (ValueAsset<T>* asset = assetReference.Get()) return asset->Value();
        return _value;
    }
    operator T() const { return Value(); }

    // An asset-backed reference never writes into its asset. An inline write notifies nobody.
    void SetValue(const T& value) {
        if (!useValue) {
            VeltoLogger::Warning("You are trying to modify asset reference value!");
            return;
        }
        _value = value;
    }

    void SubscribeValueChanged(Handler handler) {
        if (!useValue) {
            if (ValueAsset<T>* asset = _assetReference.Get()) asset->ValueChanged.Subscribe(std::move(handler));
            return;
        }
        _valueChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeValueChanged(const SubscriptionKey& key) {
        if (!useValue) {
            if (ValueAsset<T>* asset = _assetReference.Get()) asset->ValueChanged.Unsubscribe(key);
            return;
        }
        _valueChanged.Unsubscribe(key);
    }

private:
    Event<T> _valueChanged;  // the inline listener list; nothing raises it
};

template <class T>
struct TypeDescriber<ValueReference<T>> {
    static void Describe(TypeBuilder<ValueReference<T>>& t) {
        t.Field("useValue", &ValueReference<T>::useValue)
            .Field("_value", &ValueReference<T>::_value)
            .Field("assetReference", &ValueReference<T>::assetReference)
            .Field("editAsset", &ValueReference<T>::editAsset)
            .Field("_assetReference", &ValueReference<T>::_assetReference);
    }
};

using AnimationCurveReference = ValueReference<AnimationCurve>;
using BoolReference = ValueReference<bool>;
using FloatReference = ValueReference<float>;
using IntReference = ValueReference<int>;
using StringReference = ValueReference<std::string>;
using Vector2Reference = ValueReference<Vector2>;
using Vector3Reference = ValueReference<Vector3>;

}  // namespace seaside
