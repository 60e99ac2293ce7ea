/*
 * Applies one active flag to a list of objects, either directly or through a delayed callback that
 * runs the direct form.
 */
#include "game/presentation/world/object_activator.h"

#include "game/framework/invoke_delayed.h"

namespace seaside {

SEASIDE_REGISTER(ObjectActivator) {
    t.Field("_delay", &ObjectActivator::_delay, FieldRange{0, 3600})
        .Field("_objects", &ObjectActivator::_objects)
        .Method("ActivateDelayed", &ObjectActivator::ActivateDelayed)
        .Method("DeactivateDelayed", &ObjectActivator::DeactivateDelayed)
        .Method("ActivateObjects", &ObjectActivator::ActivateObjects)
        .Method("DeactivateObjects", &ObjectActivator::DeactivateObjects);
}

void ObjectActivator::ActivateDelayed() {
    // The delay is passed on now, but _objects is read when the callback runs, so changes to the
    // list during the wait count.
    InvokeDelayed(this, [this] { ActivateObjects(); }, _delay);
}

void ObjectActivator::DeactivateDelayed() {
    InvokeDelayed(this, [this] { DeactivateObjects(); }, _delay);
}

// A destroyed entry counts as none and is passed over.
void ObjectActivator::SetObjectsActive(bool active) {
    for (const Ref<GameObject>& object : _objects)
        if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace seaside
