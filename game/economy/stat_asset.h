#pragma once
// StatAsset<V>: an observable stat value (a boat's speed, a gun's multiplier, a capacity) that the
// gameplay components read and follow, and that stat upgrade groups set.
#include <string>

#include "game/framework/value_asset.h"

namespace seaside {

template <class V>
class StatAsset : public ValueAsset<V> {
    SEASIDE_GENERIC_TYPE(StatAsset<V>, ValueAsset<V>, "StatAsset<" + ValueTypeLabel<V>() + ">")

public:
    const std::string& Id() const { return _id; }

protected:
    std::string _id;
};

template <class V>
struct TypeDescriber<StatAsset<V>> {
    static void Describe(TypeBuilder<StatAsset<V>>& t) { t.Field("_id", &StatAsset<V>::_id); }
};

}  // namespace seaside
