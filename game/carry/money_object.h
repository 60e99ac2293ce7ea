#pragma once
// MoneyObject: a banknote worth an integer value; trailed while it flies. Its global pool is
// MoneyObjectPool. A banknote always leaves the pool upright, unscaled and without a parent.
#include "game/carry/global_object_pool.h"
#include "game/carry/trailed_animated_pooled_object.h"

namespace seaside {

class MoneyObject : public TrailedAnimatedPooledObject<MoneyObject>, public IValueHolder<int> {
    SEASIDE_TYPE(MoneyObject, TrailedAnimatedPooledObject<MoneyObject>)

public:
    static constexpr const char* kTypeName = "MoneyObject";

    int Value() const override { return _value; }
    void SetValue(int value) override { _value = value; }
    void SetPositionAndValue(const Vector3& position, int value);

    void Despawn() override;

private:
    int _value = 0;
};

class MoneyObjectPool : public GlobalObjectPool<MoneyObject> {
    SEASIDE_TYPE(MoneyObjectPool, GlobalObjectPool<MoneyObject>)
};

}  // namespace seaside
