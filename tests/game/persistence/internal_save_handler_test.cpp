// The save store: version check, keyed operations, file layout and the damaged-file case.
#include "game/persistence/internal_save_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "save_test_world.h"

namespace seaside {
namespace {

struct Boat {
    std::string name;
    int level = 0;
    std::vector<int> cargo;
    SEASIDE_JSON_RECORD(Boat, name, level, cargo)
};

using Store = InternalSaveHandler;

class SaveStoreTest : public test::SaveWorldTest {
protected:
    static void CreateStore(const std::string& versionCode = "1") {
        CreatePersistence(versionCode, std::nullopt);
    }
};

TEST_F(SaveStoreTest, FirstLaunchStoresTheVersionCodeAndStartsFromAnEmptyDocument) {
    CreateStore("7");
    EXPECT_EQ(PreferenceStore::GetString(Store::DB_VERSION_CODE_KEY), "7");
    EXPECT_EQ(Store::SaveDataPath(), SavePath());
    EXPECT_EQ(Store::Root(), Json::object());
    EXPECT_EQ(Store::Download<int>("level"), 0);
    EXPECT_FALSE(Store::Download<bool>("served"));
    EXPECT_FALSE(Store::Download<std::optional<Boat>>("boat"));
    Boat boat{"left over", 3, {1}};
    EXPECT_FALSE(Store::TryDownload("boat", boat));
    EXPECT_EQ(boat.name, "") << "a failed TryDownload hands out the default";
    EXPECT_FALSE(test::FileExists(SavePath())) << "reading writes nothing";
}

struct VersionCase {
    const char* name;
    std::optional<std::string> storedCode;
    bool fileKept;
};

class SaveStoreVersionTest : public SaveStoreTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SaveStoreVersionTest, OnlyTheSameVersionCodeKeepsTheFile) {
    const VersionCase& c = GetParam();
    if (c.storedCode) PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, *c.storedCode);
    test::WriteFileBytes(SavePath(), R"({"level": 3, "boat": {"name": "skiff"}})");
    Relaunch();

    CreateStore("2");
    EXPECT_EQ(PreferenceStore::GetString(Store::DB_VERSION_CODE_KEY), "2");
    EXPECT_EQ(test::FileExists(SavePath()), c.fileKept);
    EXPECT_EQ(Store::Download<int>("level"), c.fileKept ? 3 : 0);
    EXPECT_EQ(Store::Download<Boat>("boat").name, c.fileKept ? "skiff" : "");
}

INSTANTIATE_TEST_SUITE_P(Codes, SaveStoreVersionTest,
                         ::testing::Values(VersionCase{"NoCodeStored", std::nullopt, false},
                                           VersionCase{"SameCode", "2", true},
                                           VersionCase{"ChangedCode", "1", false},
                                           VersionCase{"EmptyCodeIsACode", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, WritesTopLevelKeysInFirstPutOrderWithTheFixedLayout) {
    CreateStore();
    Boat boat{"skiff", 2, {}};
    Store::Upload("boat", boat);
    Store::Upload("level", 4);
    Store::Upload("flags", std::map<std::string, bool>{});
    boat.level = 3;
    boat.cargo = {5, 6};
    EXPECT_EQ(Store::Download<Boat>("boat").level, 2) << "the document holds a snapshot";
    Store::Upload("boat", boat);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(test::ReadFileBytes(SavePath()),
              "{\n"
              "  \"boat\": {\n"
              "    \"name\": \"skiff\",\n"
              "    \"level\": 3,\n"
              "    \"cargo\": [\n"
              "      5,\n"
              "      6\n"
              "    ]\n"
              "  },\n"
              "  \"level\": 4,\n"
              "  \"flags\": {}\n"
              "}");

    // A reloaded document keeps the file's order; a deleted key that comes back goes last.
    Relaunch();
    CreateStore();
    Store::Upload("served", true);
    Store::Upload("boat", Boat{"barge", 1, {}});
    Store::Delete("level");
    Store::Upload("level", 5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store::Root().items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"boat", "flags", "served", "level"}));
}

TEST_F(SaveStoreTest, NoneRecordsAreRefusedAndNullMembersReadAsNone) {
    test::WriteFileBytes(SavePath(), R"({"boat": null, "level": 0})");
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    CreateStore();
    LogCapture log;
    Store::Upload("level", nullptr);
    Store::Upload("level", std::optional<Boat>{});
    Store::Upload("level", static_cast<const Boat*>(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "You are trying to save null object for database key level"));
    EXPECT_EQ(Store::Root()["level"], 0) << "the document is unchanged";

    EXPECT_FALSE(Store::Download<std::optional<Boat>>("boat"));
    Boat boat{"left over", 1, {}};
    EXPECT_FALSE(Store::TryDownload("boat", boat));
    EXPECT_EQ(boat.name, "");
    int level = -1;
    EXPECT_TRUE(Store::TryDownload("level", level)) << "a present plain value is found, even when it is 0";
    EXPECT_EQ(level, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "reading null is no error";
}

TEST_F(SaveStoreTest, AMemberOfTheWrongTypeGivesTheDefaultButStaysSaved) {
    test::WriteFileBytes(SavePath(), R"({"level": "high"})");
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    CreateStore();
    LogCapture log;
    EXPECT_EQ(Store::Download<int>("level"), 0);
    int level = 9;
    EXPECT_FALSE(Store::TryDownload("level", level));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveJson()["level"], "high") << "an unreadable member is not thrown away";
}

TEST_F(SaveStoreTest, ClearSaveDataDeletesOnlyTheFileAndTheNextWriteRestoresIt) {
    CreateStore();
    Store::Upload("level", 4);
    ASSERT_TRUE(Store::SaveToStorage());
    const std::string written = SaveText();
    Store::ClearSaveData();
    EXPECT_FALSE(test::FileExists(SavePath()));
    EXPECT_EQ(Store::Download<int>("level"), 4);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveText(), written);
}

struct WriteKind {
    const char* name;
    bool background;
};

class SaveStoreWriteTest : public SaveStoreTest, public ::testing::WithParamInterface<WriteKind> {
protected:
    static void Write() {
        if (GetParam().background) {
            const BackgroundWrite& write = Store::SaveToStorageAsync();
            write.Wait();
            EXPECT_TRUE(write.Succeeded());
        } else {
            EXPECT_TRUE(Store::SaveToStorage());
        }
    }
};

TEST_P(SaveStoreWriteTest, AMissingDataDirectoryIsCreatedByTheWrite) {
    const std::string nested = Folder() + "/not/yet/there";
    UseDataDirectory(nested);
    CreateStore();
    std::filesystem::remove_all(Folder() + "/not");  // gone again, whoever made it (the preference store)
    Store::Upload("level", 4);
    Write();
    EXPECT_EQ(Json::parse(test::ReadFileBytes(nested + "/SaveData")), Json::parse(R"({"level": 4})"));
}

TEST_P(SaveStoreWriteTest, EachWriteReplacesTheWholeFile) {
    CreateStore();
    Store::Upload("boat", Boat{"skiff", 1, {1, 2, 3, 4, 5, 6, 7, 8}});
    Write();
    Store::Upload("boat", Boat{"s", 1, {}});
    Store::Delete("level");
    Write();
    EXPECT_EQ(SaveJson(), Json::parse(R"({"boat": {"name": "s", "level": 1, "cargo": []}})"));
}

INSTANTIATE_TEST_SUITE_P(Writes, SaveStoreWriteTest,
                         ::testing::Values(WriteKind{"Immediate", false}, WriteKind{"Background", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedSaveTest : public SaveStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsMovedAsideAndTheGameStartsFromAnEmptySave) {
    const std::string earlier = SavePath() + ".damaged-1";
    const std::string aside = SavePath() + ".damaged-2";
    test::WriteFileBytes(earlier, "an earlier damaged save");
    test::WriteFileBytes(SavePath(), GetParam().bytes);
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");

    LogCapture log;
    CreateStore();
    EXPECT_EQ(Store::Root(), Json::object());
    EXPECT_EQ(Store::Download<int>("level"), 0);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.Entries().back().message;
    EXPECT_NE(message.find(SavePath() + " "), std::string::npos) << message;
    EXPECT_NE(message.find(aside), std::string::npos) << message;
    EXPECT_EQ(test::ReadFileBytes(aside), GetParam().bytes) << "the damaged copy is kept byte for byte";
    EXPECT_EQ(test::ReadFileBytes(earlier), "an earlier damaged save")
        << "an earlier copy is never overwritten";

    Store::Upload("level", 2);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveJson(), Json::parse(R"({"level": 2})"));
    Relaunch();
    CreateStore();
    EXPECT_EQ(Store::Download<int>("level"), 2) << "the next save is a valid file";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"Truncated", "{\n  \"level\": 4,\n  \"boat\": {\n    \"na"},
                      DamagedCase{"Garbage", "this is not a save"}, DamagedCase{"JsonArray", "[1, 2, 3]"},
                      DamagedCase{"JsonString", "\"gameData\""},
                      DamagedCase{"BinaryBlob",
                                  std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
