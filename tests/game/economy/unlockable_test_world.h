#pragma once
// A save-backed test world with an unlockable manager over a database written in the test.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/unlockable_manager.h"
#include "game/persistence/save_test_world.h"

namespace seaside::test {

// An entry: id, UnlockedByDefault and its dependency groups ([[A, B], [C]]: A and B, or C).
inline UnlockableDataObject Unlockable(std::string id, bool unlockedByDefault = false,
                                       std::vector<std::vector<std::string>> groups = {}) {
    UnlockableDataObject entry;
    entry.Id = std::move(id);
    entry.UnlockedByDefault = unlockedByDefault;
    for (auto& ids : groups) entry.Dependencies.push_back({std::move(ids)});
    return entry;
}

class UnlockableWorldTest : public SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        CreatePersistence();
    }

    // Puts saved states into the document, as if read from the save file.
    static void SaveStates(const Json& states) {
        InternalSaveHandler::Upload(UnlockableManager::SaveKey, states);
    }

    // Creates the manager over these entries in a scene of its own (the manager reads the save at
    // creation). `extra` adds objects to that scene.
    template <class F = std::nullptr_t>
    UnlockableManager& CreateManager(std::vector<UnlockableDataObject> entries, F extra = nullptr) {
        auto database = std::make_unique<UnlockableDatabase>();
        database->SetUnlockables(std::move(entries));
        UnlockableDatabase* raw = database.get();
        _databases.push_back(std::move(database));
        SceneManager::CreateScene("unlockables", [&](Scene&) {
            GameObject::Create("UnlockableManager")
                ->AddComponent<UnlockableManager>()
                ->SetUnlockableDatabase(raw);
            if constexpr (!std::is_same_v<F, std::nullptr_t>) extra();
            return true;
        });
        return *UnlockableManager::Instance();
    }

    // The saved states after a put-back.
    static Json SavedStates() {
        SaveManager::ForceSave();
        return InternalSaveHandler::Root().value(UnlockableManager::SaveKey, Json());
    }

private:
    std::vector<std::unique_ptr<UnlockableDatabase>> _databases;
};

}  // namespace seaside::test
