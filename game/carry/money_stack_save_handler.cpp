/*
 * Saves a pile as a list of banknote values and rebuilds it from that list. Awake finds the pile,
 * Start subscribes Save to the upload event and loads once, and OnDestroy unsubscribes. Without a
 * pile or a key, Load and Save do nothing.
 */
#include "game/carry/money_stack_save_handler.h"

#include <vector>

#include "game/persistence/save_manager.h"

namespace seaside {

void MoneyStackSaveHandler::Awake() {
    // Looked up by the base class, so the handler works with any kind of money pile.
    _moneyStack = GetComponent<ObjectStackBase<MoneyObject>>();
    if (!_moneyStack) VeltoLogger::Error("MoneyStackSaveHandler: no money pile on " + GetGameObject().Name(), this);
}

void MoneyStackSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &MoneyStackSaveHandler::Save);
    _subscribed = true;
    Load();
}

void MoneyStackSaveHandler::OnDestroy() {
    // Start may never have run, so the flag limits this to a subscription that was made.
    if (_subscribed) SaveManager::OnUpload.Unsubscribe(this, &MoneyStackSaveHandler::Save);
    _subscribed = false;
}

bool MoneyStackSaveHandler::HasSavedContent() const {
    std::vector<int> values;
    return !_saveKey.empty() && SaveManager::TryDownload(_saveKey, values);
}

void MoneyStackSaveHandler::Load() {
    std::vector<int> values;
    if (!_moneyStack || _saveKey.empty() || !SaveManager::TryDownload(_saveKey, values)) return;
    GlobalObjectPool<MoneyObject>* pool = MoneyObjectPool::GetPool();
    if (!pool) {
        VeltoLogger::Error("MoneyStackSaveHandler: no money pool; the pile \"" + _saveKey + "\" stays empty", this);
        return;
    }
    std::vector<MoneyObject*> notes;
    notes.reserve(values.size());
    for (int value : values) {
        // A value whose note cannot be supplied is dropped; the others keep their bottom-first
        // order.
        if (MoneyObject* note = pool->GetObject()) {
            note->SetValue(value);
            notes.push_back(note);
        }
    }
    // The base version adds above whatever the pile already holds, so Load expects an empty pile.
    _moneyStack->InitializeWithObjects(notes);
}

void MoneyStackSaveHandler::Save() {
    if (!_moneyStack || _saveKey.empty()) return;
    std::vector<int> values;
    values.reserve(_moneyStack->GetObjectList().size());
    for (const Ref<MoneyObject>& note : _moneyStack->GetObjectList())
        if (const MoneyObject* money = note.Get()) values.push_back(money->Value());
    // An empty pile is uploaded too, as an empty list, so notes already collected do not come back
    // from an older save.
    SaveManager::Upload(_saveKey, values);
}

SEASIDE_REGISTER(MoneyStackSaveHandler) {
    t.Field("_saveKey", &MoneyStackSaveHandler::_saveKey);
}

}  // namespace seaside
