#pragma once
// A test world whose data directory is a fresh temporary folder (never the user's real one), with
// helpers to build the persistent objects and to look at the save file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/io/data_directory.h"
#include "engine/io/preference_store.h"
#include "game/persistence/game_database.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace seaside::test {

inline std::string ReadFileBytes(const std::string& path) { return ReadBytes(path); }
inline void WriteFileBytes(const std::string& path, const std::string& bytes) { WriteBytes(path, bytes); }

inline bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

struct SaveManagerSettings {
    bool autoSave = false;
    float saveIntervalSeconds = 1;
};

class SaveWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        UseDataDirectory(_folder);
    }

    void TearDown() override {
        WorldTest::TearDown();
        InternalSaveHandler::WaitForBackgroundWrite();
        DataDirectory::ClearCommandLineOverride();
        PreferenceStore::Reset();
    }

    // Points the data directory (and the preference store) somewhere else, as a new launch would.
    static void UseDataDirectory(const std::string& directory) {
        DataDirectory::SetCommandLineOverride(directory);
        PreferenceStore::Reset();
    }

    // A new launch: everything is torn down and the preference store is read again from its file.
    static void Relaunch() {
        WorldTest::Relaunch();
        PreferenceStore::Reset();
    }

    // Builds a scene with the save store (and, unless none, the save manager) under one object.
    // `extra` adds more objects or components while the scene is still being built.
    template <class F = std::nullptr_t>
    static GameObject* CreatePersistence(const std::string& versionCode = "1",
                                         std::optional<SaveManagerSettings> manager = SaveManagerSettings{},
                                         F extra = nullptr) {
        GameObject* root = nullptr;
        SceneManager::CreateScene("persistence", [&](Scene&) {
            root = GameObject::Create("Persistent");
            auto* store = root->AddComponent<InternalSaveHandler>();
            Registry::SetField(*store, "_dbVersionCode", versionCode);
            if (manager) {
                auto* saveManager = root->AddComponent<SaveManager>();
                Registry::SetField(*saveManager, "_autoSave", manager->autoSave);
                Registry::SetField(*saveManager, "_saveIntervalSeconds", manager->saveIntervalSeconds);
            }
            if constexpr (!std::is_same_v<F, std::nullptr_t>) extra(*root);
            return true;
        });
        return root;
    }

    // Adds the game database with the given subsystem list to an object being built.
    static GameDatabase* AddGameDatabase(GameObject& object, std::vector<Ref<Object>> subsystems) {
        auto* database = object.AddComponent<GameDatabase>();
        Registry::SetField(*database, "_databaseSubsystemObjects", subsystems);
        return database;
    }

    std::string Folder() const { return _folder; }
    std::string SavePath() const { return _folder + "/" + InternalSaveHandler::SaveFileName; }
    std::string SaveText() const { return ReadFileBytes(SavePath()); }
    Json SaveJson() const { return Json::parse(SaveText()); }

private:
    TempFolder _temp;
    const std::string _folder = _temp.Path();
};

}  // namespace seaside::test
