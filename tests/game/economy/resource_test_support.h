#pragma once
// Test support for resources and stat upgrades: data assets written as content files into a
// scratch directory and loaded through the asset database (so every authored field name is read
// as the level's content reads it), and a save chain (save store, save manager, game database)
// started on a scratch data directory with an optional saved "gameData" record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/content/content_error.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/io/data_directory.h"
#include "engine/io/files.h"
#include "engine/tween/tweening.h"
#include "game/persistence/game_database.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace seaside::test {

// Data assets from content files written by the test.
class ScratchContent {
public:
    const std::string& Directory() const { return _directory.Path(); }

    void Write(const std::string& path, const Json& document) const {
        const std::string full = Files::Combine(Directory(), path);
        Files::CreateDirectories(Files::DirectoryOf(full));
        Files::WriteText(full, document.dump(2));
    }
    // {"type": type, "fields": fields}
    void WriteAsset(const std::string& path, const std::string& type, const Json& fields) const {
        Write(path, Json{{"type", type}, {"fields", fields}});
    }

    template <class T>
    T* Load(const std::string& path) {
        std::vector<ContentError> errors;
        Asset* asset = _assets.Load(path, errors);
        EXPECT_TRUE(errors.empty()) << ContentErrors::Join(errors);
        T* typed = dynamic_cast<T*>(asset);
        EXPECT_NE(typed, nullptr) << path << " is not a " << T::StaticType().name;
        return typed;
    }

private:
    TempFolder _directory;
    AssetDatabase _assets{_directory.Path()};
};

// A resource asset's fields.
inline Json ResourceFields(const std::string& id, int startingAmount = 0) {
    return {{"_icon", "icons/" + id}, {"_id", id}, {"_displayName", id}, {"_startingAmount", startingAmount}};
}

// A world with the save chain of the start scene on a scratch data directory.
class SaveChainTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        DataDirectory::SetCommandLineOverride(_dataDirectory.Path());
    }
    void TearDown() override {
        Tweening::KillAll();
        WorldTest::TearDown();
        DataDirectory::ClearCommandLineOverride();
    }

    // Builds the persistent save objects with these database subsystems; the saved "gameData"
    // record (if any) is put into the document before the first frame downloads it.
    GameObject* StartSaveChain(const std::vector<Object*>& subsystems, const Json* savedGameData = nullptr) {
        GameObject* root = nullptr;
        SceneManager::CreateScene("start", [&](Scene&) {
            root = GameObject::Create("persistent");
            root->AddComponent<InternalSaveHandler>();
            root->AddComponent<SaveManager>();
            auto* database = root->AddComponent<GameDatabase>();
            std::vector<Ref<Object>> refs(subsystems.begin(), subsystems.end());
            EXPECT_TRUE(Registry::SetField(*database, "_databaseSubsystemObjects", refs));
            return true;
        });
        if (savedGameData) InternalSaveHandler::Upload("gameData", *savedGameData);
        Step();  // the save manager's first frame downloads
        return root;
    }

    // What the last put-back wrote under "gameData".
    static Json SavedGameData() {
        const Json& root = InternalSaveHandler::Root();
        return root.contains("gameData") ? root["gameData"] : Json();
    }

    const std::string& DataDirectoryPath() const { return _dataDirectory.Path(); }

private:
    TempFolder _dataDirectory;
};

}  // namespace seaside::test
