#pragma once
// TriggerCounter: a SimpleTrigger that counts its occupants. OnFirstEnter fires when something
// enters the empty volume, OnLastExit when the last occupant leaves (whatever _useWiredEvents says).
// The count is not clamped: it mirrors enters minus exits.
#include "game/presentation/simple_trigger.h"

namespace seaside {

class TriggerCounter : public SimpleTrigger {
    SEASIDE_TYPE(TriggerCounter, SimpleTrigger)

public:
    WiredEvent<GameObject*> OnFirstEnter;
    WiredEvent<GameObject*> OnLastExit;
    int Count() const { return _count; }

protected:
    void Entered(GameObject* object) override;
    void Exited(GameObject* object) override;

private:
    int _count = 0;
};

}  // namespace seaside
