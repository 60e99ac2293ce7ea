// The preference store: values survive a reload, damaged files are set aside and never lost.
#include "engine/io/preference_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/json.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// Points the store at a data directory inside a fresh folder; the directory does not exist yet.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // The store is static, so values from an earlier test would still be in memory. The reset
    // drops them once the override points at this test's folder.
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        DataDirectory::SetCommandLineOverride(dataDirectory);
        PreferenceStore::Reset();
    }
    void TearDown() override {
        PreferenceStore::Reset();
        DataDirectory::ClearCommandLineOverride();
    }
    static void Reload() {
        // Dropping the values held in memory forces Load to take them from disk. Whatever comes
        // back was therefore written by the setters themselves, since no test calls a separate
        // save.
        PreferenceStore::Reset();
        PreferenceStore::Load();
    }

    // Members are initialised in the order they are declared: dataDirectory is built from folder
    // and file from dataDirectory, so this order has to stay.
    test::TempFolder folder;
    const std::string dataDirectory = folder / "data";
    const std::string file = dataDirectory + "/preferences.json";
    LogCapture log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReload) {
    // A missing key gives nullopt, which is what tells it apart from the stored empty string
    // further down.
    EXPECT_EQ(PreferenceStore::GetString("missing"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dataDirectory)) << "reading creates nothing";

    PreferenceStore::SetString("f_dbVersionCode", "3");
    PreferenceStore::SetString("Debug_SaveData", "{\"a\":1}");
    PreferenceStore::SetString("empty", "");
    // Setting a key again replaces its value but keeps its place: the file compared below still
    // lists this key first, now with "4".
    PreferenceStore::SetString("f_dbVersionCode", "4");
    PreferenceStore::SetString("gone", "x");
    PreferenceStore::DeleteKey("gone");
    EXPECT_TRUE(std::filesystem::exists(file)) << "the first write creates the data directory";

    Reload();
    EXPECT_EQ(PreferenceStore::GetString("f_dbVersionCode"), "4");
    EXPECT_EQ(PreferenceStore::GetString("Debug_SaveData"), "{\"a\":1}");
    EXPECT_EQ(PreferenceStore::GetString("empty"), "");  // present, not absent
    EXPECT_TRUE(PreferenceStore::HasKey("empty"));
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    // The exact bytes are part of the check: keys in the order they were first set, two-space
    // indent, quotes inside a value escaped, no final newline and no trace of the deleted key.
    EXPECT_EQ(
        test::ReadBytes(file),
        "{\n  \"f_dbVersionCode\": \"4\",\n  \"Debug_SaveData\": \"{\\\"a\\\":1}\",\n  \"empty\": \"\"\n}");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreForGood) {
    PreferenceStore::SetString("a", "1");
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    // Only a reload shows that the deletion reached the disk and not just the values in memory.
    Reload();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
}

TEST_F(PreferenceStoreTest, ReadsTheFileLazilyOnFirstUse) {
    std::filesystem::create_directories(dataDirectory);
    // SetUp resets the store but does not load it, so GetString has to trigger the read of this
    // file by itself.
    test::WriteBytes(file, R"({"volume": "0.5"})");
    EXPECT_EQ(PreferenceStore::GetString("volume"), "0.5");
}

TEST_F(PreferenceStoreTest, ResetFollowsANewDataDirectory) {
    PreferenceStore::SetString("where", "first");
    DataDirectory::SetCommandLineOverride(folder / "other");
    PreferenceStore::Reset();
    EXPECT_FALSE(PreferenceStore::HasKey("where"));
    PreferenceStore::SetString("where", "second");
    EXPECT_TRUE(std::filesystem::exists(folder / "other/preferences.json"));
    // The file in the first directory keeps its value: changing directories neither moves nor
    // rewrites it.
    EXPECT_NE(test::ReadBytes(file).find("first"), std::string::npos);
}

struct DamagedCase {
    const char* name;
    // A std::string and not a C string, because the Binary case holds null bytes and is compared
    // at its full length.
    std::string content;
};

class PreferenceStoreDamagedTest : public PreferenceStoreTest,
                                   public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PreferenceStoreDamagedTest, SetsTheFileAsideAndStartsEmpty) {
    std::filesystem::create_directories(dataDirectory);
    test::WriteBytes(file, GetParam().content);

    EXPECT_FALSE(PreferenceStore::Load());
    // Several of the damaged contents mention "a", and Truncated even has a complete pair for it,
    // so this also checks that nothing is salvaged from part of a file.
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    const std::string aside = file + ".damaged-1";
    EXPECT_EQ(test::ReadBytes(aside), GetParam().content) << "kept byte for byte";
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.Entries()[0].message;
    // The space matters: the new name starts with the old one, so a search for the bare path would
    // also match inside it and prove nothing about the original being named.
    EXPECT_NE(message.find(file + " "), std::string::npos) << message;
    EXPECT_NE(message.find(aside), std::string::npos) << message;

    PreferenceStore::SetString("a", "fresh");
    Reload();
    EXPECT_EQ(PreferenceStore::GetString("a"), "fresh");
}

// Valid JSON counts as damaged too unless it is an object whose values are strings, hence Array,
// String and NonStringValue. The explicit length in Binary keeps the bytes after the leading null,
// which would otherwise end the string at once and repeat the Empty case.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceStoreDamagedTest,
    ::testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"Truncated", "{\"a\": \"1\", \"b\": \"2"},
                      DamagedCase{"Garbage", "volume=0.5\n"}, DamagedCase{"Array", "[\"a\", \"1\"]"},
                      DamagedCase{"String", "\"a\""}, DamagedCase{"NonStringValue", "{\"a\": 1}"},
                      DamagedCase{"Binary", std::string("\0\x01\xff\xfe{\x80", 7)}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, KeepsEveryDamagedFileUnderItsOwnName) {
    std::filesystem::create_directories(dataDirectory);
    test::WriteBytes(file, "first damage");
    Reload();
    PreferenceStore::SetString("a", "1");
    // This overwrites the good file behind the store's back. The reset in Reload must not write
    // out the "a" still in memory, or the damage would be gone before Load could see it.
    test::WriteBytes(file, "second damage");
    Reload();

    EXPECT_EQ(test::ReadBytes(file + ".damaged-1"), "first damage");
    EXPECT_EQ(test::ReadBytes(file + ".damaged-2"), "second damage");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace seaside
