/*
 * Sets a banknote's place and worth, and resets its transform when it goes back to the pool.
 */
#include "game/carry/money_object.h"

namespace seaside {

void MoneyObject::SetPositionAndValue(const Vector3& position, int value) {
    GetTransform().SetPosition(position);
    _value = value;
}

void MoneyObject::Despawn() {
    TrailedAnimatedPooledObject<MoneyObject>::Despawn();
    Transform& transform = GetTransform();
    // Detach first: keeping the world pose rewrites the local scale and rotation, which the next
    // two lines then reset.
    transform.SetParent(nullptr, /*keepWorldPose=*/true);
    transform.SetLocalScale(Vector3(1.0f));
    transform.SetLocalRotation(Quat::Identity);
}

SEASIDE_REGISTER(MoneyObject) {
    t.Field("_value", &MoneyObject::_value);
}
SEASIDE_REGISTER(MoneyObjectPool) {}

}  // namespace seaside
