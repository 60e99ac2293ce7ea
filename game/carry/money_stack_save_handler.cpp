/*
 * Turns the pile on the same object into a list of banknote values and back. Awake finds the pile,
 * Start hooks Save to the upload event and then calls Load once, and OnDestroy unhooks it. Load
 * and Save both do nothing without a pile or with an empty key, and both keep the order bottom
 * first.
 */
#include "game/carry/money_stack_save_handler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "game/persistence/save_manager.h"

namespace seaside {

void MoneyStackSaveHandler::Awake() {
    _moneyStack = GetComponent<ObjectStackBase<MoneyObject>>();
    if (!_moneyStack) VeltoLogger::Error("MoneyStackSaveHandler: no money pile on " + GetGameObject().Name(), this);
}

void MoneyStackSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &MoneyStackSaveHandler::Save);
    _subscribed = true;
    Load();
}

void MoneyStackSaveHandler::OnDestroy() {
    // The flag is set only in Start, so a component destroyed before its first frame has nothing
    // to unsubscribe.
    if (_subscribed) SaveManager::OnUpload.Unsubscribe(this, &MoneyStackSaveHandler::Save);
    _subscribed = false;
}

bool MoneyStackSaveHandler::HasSavedContent() const {
    std::vector<int> values;
    // Only the success of the read matters here; the values are dropped.
    return !_saveKey.empty() && SaveManager::TryDownload(_saveKey, values);
}

// The pool's _maxSize bounds the banknotes made; the worth of those beyond rides on the top one, so a
// pile saved with a million banknotes comes back as a thousand worth as much.
void MoneyStackSaveHandler::Load() {
    std::vector<int> values;
    if (!_moneyStack || _saveKey.empty() || !SaveManager::TryDownload(_saveKey, values)) return;
    GlobalObjectPool<MoneyObject>* pool = MoneyObjectPool::GetPool();
    if (!pool) {
        VeltoLogger::Error("MoneyStackSaveHandler: no money pool; the pile \"" + _saveKey + "\" stays empty", this);
        return;
    }
    // At least 1 even for a pool size of 0 or less, so a non-empty save always has a top banknote
    // at bound - 1 to carry the excess.
    const std::size_t bound = std::min(values.size(), static_cast<std::size_t>(std::max(pool->MaxSize(), 1)));
    std::int64_t beyond = 0;
    for (std::size_t i = bound; i < values.size(); ++i) beyond += std::max(values[i], 0);
    if (bound < values.size()) {
        // With a bound of 2, a saved [10, 10, 25, 5] has 30 beyond it and becomes [10, 40]. The
        // sum is 64-bit and capped before it is narrowed to int.
        const std::int64_t top = std::max(values[bound - 1], 0) + beyond;
        values[bound - 1] = static_cast<int>(std::min<std::int64_t>(top, INT_MAX));
        VeltoLogger::Warning("MoneyStackSaveHandler: the pile \"" + _saveKey + "\" was saved with " +
                                 std::to_string(values.size()) + " banknotes, more than the money pool's _maxSize " +
                                 std::to_string(bound) + "; the worth of the rest is on its top banknote" +
                                 (top > INT_MAX ? " (up to the largest amount, " + std::to_string(INT_MAX) + ")" : ""),
                             this);
        values.resize(bound);
    }
    std::vector<MoneyObject*> notes;
    notes.reserve(values.size());
    for (int value : values) {
        if (MoneyObject* note = pool->GetObject()) {
            note->SetValue(std::max(value, 0));
            notes.push_back(note);
        }
    }
    // Appends to the pile and raises no events, so Load counts on the pile being empty.
    _moneyStack->InitializeWithObjects(notes);
}

void MoneyStackSaveHandler::Save() {
    if (!_moneyStack || _saveKey.empty()) return;
    std::vector<int> values;
    values.reserve(_moneyStack->GetObjectList().size());
    for (const Ref<MoneyObject>& note : _moneyStack->GetObjectList())
        if (const MoneyObject* money = note.Get()) values.push_back(money->Value());
    SaveManager::Upload(_saveKey, values);
}

SEASIDE_REGISTER(MoneyStackSaveHandler) {
    t.Field("_saveKey", &MoneyStackSaveHandler::_saveKey);
}

}  // namespace seaside
