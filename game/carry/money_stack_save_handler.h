#pragma once
// MoneyStackSaveHandler: keeps a money pile across restarts. Saved under _saveKey as an array of
// banknote values, bottom of the pile first ([10, 10, 25]); banknotes still flying into the pile
// count as part of it. At first frame the pile is rebuilt at once from fresh pool banknotes: at most
// the money pool's _maxSize of them, the worth of any beyond added to the top one (a negative saved
// value reads as 0).
#include <string>

#include "engine/core/component.h"
#include "game/carry/carry_interfaces.h"
#include "game/carry/money_object.h"
#include "game/carry/object_stack_base.h"

namespace seaside {

class MoneyStackSaveHandler : public Component, public IStackContentRestorer {
    SEASIDE_TYPE(MoneyStackSaveHandler, Component)

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Load();
    void Save();
    // The store holds a pile under _saveKey (what Load would restore).
    bool HasSavedContent() const override;

    void SetSaveKey(std::string key) { _saveKey = std::move(key); }

private:
    std::string _saveKey;
    ObjectStackBase<MoneyObject>* _moneyStack = nullptr;  // on the same object
    bool _subscribed = false;
};

}  // namespace seaside
