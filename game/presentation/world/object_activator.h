#pragma once
// ObjectActivator: switches a group of objects on or off, at once or after _delay seconds of game
// time. The delayed forms wait in a routine of this component, so deactivating its own object drops
// a pending switch. Entry points for scene wiring.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace seaside {

class ObjectActivator : public Component {
    SEASIDE_TYPE(ObjectActivator, Component)

public:
    void ActivateDelayed();
    void DeactivateDelayed();
    void ActivateObjects() { SetObjectsActive(true); }
    void DeactivateObjects() { SetObjectsActive(false); }

private:
    void SetObjectsActive(bool active);

    float _delay = 0;  // seconds
    std::vector<Ref<GameObject>> _objects;
};

}  // namespace seaside
