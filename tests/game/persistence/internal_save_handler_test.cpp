// The save store: version check, keyed operations, file layout and the damaged-file case.
#include "game/persistence/internal_save_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// A record with a text, a number and a list, so a test can spoil one member and see the others
// survive. The order in the macro is the order in which the members are written.
struct Boat {
    std::string name;
    int level = 0;
    std::vector<int> cargo;
    SEASIDE_JSON_RECORD(Boat, name, level, cargo)
};

using Store = InternalSaveHandler;

// A directory iterator gives entries in no fixed order, so the names are sorted before they are
// compared. Entries inside subfolders are not listed.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveStoreTest : public test::SaveWorldTest {
protected:
    // Passes no save manager settings; these tests call the store's own write methods when they
    // want a write.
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
    // Filled with other values on purpose: if the failed read left the argument untouched, "left
    // over" would still be there.
    Boat boat{"left over", 3, {1}};
    EXPECT_FALSE(Store::TryDownload("boat", boat));
    EXPECT_EQ(boat.name, "") << "a failed TryDownload hands out the default";
    EXPECT_FALSE(test::FileExists(SavePath())) << "reading writes nothing";
}

// What the preferences can tell of the save's layout.
enum class Preferences { Missing, Code, Damaged, Folder };

// One combination of what the preferences and the save say about the layout. storedCode must be
// set when preferences is Code, because the test dereferences it. why holds the old code with its
// quotes, as the warning prints it, and is used only when fileKept is false.
struct VersionCase {
    const char* name;
    Preferences preferences;
    std::optional<std::string> storedCode;  // the preferences' code (Preferences::Code)
    std::optional<std::string> ownCode;     // the save's own "dataLayoutVersion" (none: an older save)
    bool fileKept;
    const char* why;  // in the warning when the file is set aside
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

class SaveStoreVersionTest : public SaveStoreTest, public ::testing::WithParamInterface<VersionCase> {};

// The save's own layout code decides; the preferences' code only when the save has none. A save that
// neither names is read: a missing, damaged or unreadable preferences file never trades a good save
// for a new game. A file of another layout is never deleted: it is moved aside under a name that says
// why, and the warning names both paths.
TEST_P(SaveStoreVersionTest, TheSavesOwnLayoutDecidesThenThePreferences) {
    const VersionCase& c = GetParam();
    const std::string prefs = Folder() + "/preferences.json";
    if (c.preferences == Preferences::Code) PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, *c.storedCode);
    if (c.preferences == Preferences::Damaged) test::WriteFileBytes(prefs, "{ cut sh");
    // A folder at the preferences path stands for a file that exists but cannot be read.
    if (c.preferences == Preferences::Folder) std::filesystem::create_directories(prefs + "/inside");
    // The code is put in as text so that it can be left out altogether: without one the save
    // begins directly with "level", as an older save does.
    const std::string own = c.ownCode ? "\"dataLayoutVersion\": \"" + *c.ownCode + "\", " : "";
    const std::string saved = "{" + own + R"("level": 3, "boat": {"name": "skiff"}})";
    test::WriteFileBytes(SavePath(), saved);
    // The relaunch comes after both files are prepared, so the store meets them as a new run of
    // the game would.
    Relaunch();

    // Capturing starts before the store is created, because the layout check and its warning
    // happen during creation.
    LogCapture log;
    CreateStore("2");
    EXPECT_EQ(PreferenceStore::GetString(Store::DB_VERSION_CODE_KEY), "2");
    EXPECT_EQ(test::FileExists(SavePath()), c.fileKept);
    // The defaults 0 and "" show that a file set aside leaves nothing behind in the document.
    EXPECT_EQ(Store::Download<int>("level"), c.fileKept ? 3 : 0);
    EXPECT_EQ(Store::Download<Boat>("boat").name, c.fileKept ? "skiff" : "");
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveJson()[Store::LayoutVersionKey], "2") << "the next write names this layout";
    const std::string aside = SavePath() + ".old-layout-1";
    if (c.fileKept) {
        // Other entries are allowed here, for example about damaged preferences; only the message
        // about the layout must be absent.
        for (const LogEntry& entry : log.Entries())
            EXPECT_EQ(entry.message.find("data-layout version"), std::string::npos) << entry.message;
        EXPECT_FALSE(test::FileExists(aside));
        return;
    }
    // The file set aside must hold the same bytes as before. The write above went to a new file at
    // the save path and must not have touched it.
    EXPECT_EQ(test::ReadFileBytes(aside), saved);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    const std::string& message = log.Entries().back().message;
    EXPECT_NE(message.find("Save file " + SavePath() + " was written under data-layout version " + c.why +
                           ", not \"2\"; it was moved to " + aside),
              std::string::npos)
        << message;
}

// The store's own code is "2" throughout. With "1" in the preferences and "2" in the save the file
// is kept; with the two swapped it is moved aside, although the preferences match. The
// preferences' code counts only in the rows whose save has none.
INSTANTIATE_TEST_SUITE_P(
    Codes, SaveStoreVersionTest,
    ::testing::Values(
        // an older save (no code of its own): the preferences decide, or nobody
        VersionCase{"OlderSaveSameCode", Preferences::Code, "2", std::nullopt, true, ""},
        VersionCase{"OlderSaveChangedCode", Preferences::Code, "1", std::nullopt, false, "\"1\""},
        VersionCase{"OlderSaveEmptyCodeIsACode", Preferences::Code, "", std::nullopt, false, "\"\""},
        VersionCase{"OlderSaveNoPreferences", Preferences::Missing, std::nullopt, std::nullopt, true, ""},
        VersionCase{"OlderSaveDamagedPreferences", Preferences::Damaged, std::nullopt, std::nullopt, true, ""},
        // a save that names its layout: it decides, whatever the preferences say
        VersionCase{"OwnCodeNoPreferences", Preferences::Missing, std::nullopt, "2", true, ""},
        VersionCase{"OwnCodeDamagedPreferences", Preferences::Damaged, std::nullopt, "2", true, ""},
        VersionCase{"OwnCodePreferencesAreAFolder", Preferences::Folder, std::nullopt, "2", true, ""},
        VersionCase{"OwnCodeOverStalePreferences", Preferences::Code, "1", "2", true, ""},
        VersionCase{"OwnCodeOfAnotherLayout", Preferences::Code, "2", "1", false, "\"1\""},
        VersionCase{"OwnCodeOfAnotherLayoutNoPreferences", Preferences::Missing, std::nullopt, "1", false, "\"1\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout code that is not a string tells nothing: the preferences decide, and the file as it was
// is kept aside before the code is written back.
TEST_F(SaveStoreTest, AnOwnLayoutCodeThatIsNotAStringLeavesItToThePreferences) {
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "2");
    // The code is the number 2, not the text "2". It is not converted: the file is kept because
    // the preferences say "2".
    const std::string saved = R"({"dataLayoutVersion": 2, "level": 3})";
    test::WriteFileBytes(SavePath(), saved);
    Relaunch();
    CreateStore("2");
    EXPECT_EQ(Store::Download<int>("level"), 3);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(test::ReadFileBytes(SavePath() + ".damaged-1"), saved);
    // The write puts the code back as text, in its old place, and the rest of the document is
    // unchanged.
    EXPECT_EQ(SaveJson(), Json::parse(R"({"dataLayoutVersion": "2", "level": 3})"));
}

// A save file that exists but cannot be read is not damaged: nothing is moved, nothing written,
// not even the version code, for the whole run.
TEST_F(SaveStoreTest, ASaveFileThatCannotBeReadIsLeftAloneAndNothingIsWritten) {
    // A folder with something in it takes the save's place: the path exists, but it cannot be
    // opened as a file.
    std::filesystem::create_directories(SavePath() + "/inside");
    LogCapture log;
    CreateStore("3");
    ASSERT_TRUE(Store::ReadFailure());
    // The search stops at the opening bracket because the reason that follows comes from the
    // system and differs between platforms.
    EXPECT_NE(Store::ReadFailure()->find("Save file " + SavePath() + " cannot be read ("), std::string::npos)
        << *Store::ReadFailure();
    EXPECT_TRUE(log.Contains(LogLevel::Error, *Store::ReadFailure() + "; it was left as it is and nothing will be saved"));
    // The upload itself is accepted, as it changes only the document in memory; the refusal comes
    // with the write.
    Store::Upload("level", 1);
    EXPECT_FALSE(Store::SaveToStorage());
    EXPECT_TRUE(Store::LastWriteFailure());
    // Waiting on a refused background write must return, or the test would hang here.
    Store::SaveToStorageAsync().Wait();
    // Clearing is refused as well: the unreadable entry and its content must still be there
    // afterwards.
    Store::ClearSaveData();
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() + "/inside"));
    EXPECT_EQ(NamesIn(Folder()), (std::vector<std::string>{"SaveData"}))
        << "no preferences, no copies, no temporaries";
}

// Records with values that do not read as saved: the others are kept, and the file as it was is
// copied aside (once) before anything is written back.
TEST_F(SaveStoreTest, UnreadableValuesKeepACopyOfTheFileAsItWas) {
    const std::string saved = R"({"boat": {"name": "skiff", "level": "top", "cargo": [1]}, "level": 5})";
    test::WriteFileBytes(SavePath(), saved);
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    // The store is created before the capture begins, so the log holds only what the read of
    // "boat" reports.
    CreateStore();
    LogCapture log;
    // Just "level" fails to read, since "top" is not a number, and it falls back to 0. The name
    // and the cargo of the same record are kept.
    const Boat boat = Store::Download<Boat>("boat");
    EXPECT_EQ(boat.name, "skiff");
    EXPECT_EQ(boat.level, 0);
    EXPECT_EQ(boat.cargo, std::vector<int>{1});
    const std::string aside = SavePath() + ".damaged-1";
    // The copy already exists here, before any write: the failed Download made it.
    EXPECT_EQ(test::ReadFileBytes(aside), saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file " + SavePath() +
                                                  " holds values that could not be read as saved (see the warnings); "
                                                  "a copy of the file as it was is kept at " + aside));
    // This replaces "top" with 0 in the document, so after the write the copy is the one place
    // that still holds the original value.
    Store::Upload("boat", boat);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(Store::Download<Boat>("boat").level, 0);
    EXPECT_EQ(test::ReadFileBytes(aside), saved);
    EXPECT_EQ(Store::Download<int>("level"), 5);
}

// What an owner reads from a downloaded JSON value counts too: the copy is made before the write.
TEST_F(SaveStoreTest, ProblemsFoundByAnOwnerReadingJsonAlsoKeepACopy) {
    const std::string saved = R"({"states": {"a": {"name": 3}}})";
    test::WriteFileBytes(SavePath(), saved);
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    CreateStore();
    // Reading the member as plain Json succeeds whatever is inside it, so the store has found no
    // problem yet.
    const Json states = Store::Download<Json>("states");
    // The conversion meets a number where a name should be and gives "". The call does not mention
    // the store, yet the problem has to reach it before the next write.
    EXPECT_EQ(FromJson<Boat>(states["a"], "boat a")->name, "");
    // Unlike a failed Download, a problem found outside the store makes no copy at once; the copy
    // appears with the write that follows.
    EXPECT_FALSE(test::FileExists(SavePath() + ".damaged-1"));
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(test::ReadFileBytes(SavePath() + ".damaged-1"), saved);
}

// Each write serialises again only the members whose value changed; the bytes stay those of the
// whole document's indented text through puts of new, equal and changed values and deletes.
TEST_F(SaveStoreTest, IncrementalWritesAreByteIdenticalToTheWholeText) {
    CreateStore();
    // The changes run in order on one store, so each starts from the document the previous ones
    // left. The numbers matter most: 4 and 4.0 compare equal, and so do -0.0 and 0.0, but their
    // texts differ. A write that kept the old text whenever the values are equal would leave stale
    // bytes in the file.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [] { Store::Upload("boat", Boat{"skiff", 1, {1, 2}}); },
        [] { Store::Upload("level", 4); },
        [] { Store::Upload("flags", std::map<std::string, bool>{{"a", true}}); },
        [] { Store::Upload("boat", Boat{"skiff", 1, {1, 2}}); },  // equal: text kept
        [] { Store::Upload("boat", Boat{"skiff", 2, {1, 2, 3}}); },
        [] { Store::Upload("level", 4.0); },  // equal number, different text
        [] { Store::Upload("level", -0.0); },
        [] { Store::Upload("level", 0.0); },
        [] { Store::Delete("boat"); },
        [] { Store::Upload("boat", Boat{"back \"quoted\" \u00e4", 0, {}}); },
        [] { Store::Upload("flags", std::map<std::string, bool>{}); },
        [] { Store::Upload("flags", Json(5)); },  // another kind of value under a remembered record's key
        [] { Store::Upload("flags", std::map<std::string, bool>{}); },
        [] { Store::Delete("flags"), Store::Upload("flags", std::map<std::string, bool>{}); },
        [] { Store::Delete("level"), Store::Delete("flags"), Store::Delete("boat"); },
        [] { Store::Upload("last", std::vector<std::vector<int>>{{1}, {}}); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Names the step in a failure message; the count starts at 0 with the change that does
        // nothing.
        SCOPED_TRACE("after change " + std::to_string(i));
        changes[i]();
        // Every state is written twice, first immediately and then in the background. Nothing
        // changes in between, so the second write also covers the case in which all remembered
        // text is used again.
        for (const bool background : {false, true}) {
            if (background) {
                Store::SaveToStorageAsync().Wait();
            } else {
                ASSERT_TRUE(Store::SaveToStorage());
            }
            // The reference text is built from the whole document each time, independent of what
            // earlier writes remembered.
            EXPECT_EQ(SaveText(), ToIndentedText(Store::Root()));
        }
    }
}

TEST_F(SaveStoreTest, ADeeplyNestedValueIsMovedNotCopiedWhenTheDocumentGrows) {
    CreateStore();
    Json deep = Json::array();
    Json* innermost = &deep;
    // emplace_back returns the new inner array, so each round goes one level deeper without
    // searching from the top. The result is 60000 arrays inside the outer one.
    for (int level = 0; level < 60000; ++level) innermost = &innermost->emplace_back(Json::array());
    // Moved in, because a copy would have to walk all the levels, and a recursive one could run
    // out of stack.
    Store::Upload("deep", std::move(deep));
    // Adding 64 more members makes the document's storage grow several times. Each growth has to
    // move the deep value; copying it would bring back the cost in stack.
    for (int i = 0; i < 64; ++i) Store::Upload("k" + std::to_string(i), i);
    EXPECT_EQ(Store::Download<int>("k63"), 63);
}

TEST_F(SaveStoreTest, WritesTopLevelKeysInFirstPutOrderWithTheFixedLayout) {
    CreateStore();
    Boat boat{"skiff", 2, {}};
    Store::Upload("boat", boat);
    Store::Upload("level", 4);
    Store::Upload("flags", std::map<std::string, bool>{});
    // Changes the local record after it was uploaded. The document must still say 2, so a later
    // change needs another Upload to be saved.
    boat.level = 3;
    boat.cargo = {5, 6};
    EXPECT_EQ(Store::Download<Boat>("boat").level, 2) << "the document holds a snapshot";
    // An Upload under an existing key replaces the value in place, so "boat" stays first.
    // "dataLayoutVersion" comes last because the first write adds it after the test's own keys.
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
              "  \"flags\": {},\n"
              "  \"dataLayoutVersion\": \"1\"\n"
              "}");

    // A reloaded document keeps the file's order; a deleted key that comes back goes last.
    Relaunch();
    // The file gives the order boat, level, flags, dataLayoutVersion. "served" is appended, the
    // new boat keeps its place, and "level" is removed and then appended, so it ends up behind
    // "served".
    CreateStore();
    Store::Upload("served", true);
    Store::Upload("boat", Boat{"barge", 1, {}});
    Store::Delete("level");
    Store::Upload("level", 5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store::Root().items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"boat", "flags", "dataLayoutVersion", "served", "level"}));
}

TEST_F(SaveStoreTest, NoneRecordsAreRefusedAndNullMembersReadAsNone) {
    test::WriteFileBytes(SavePath(), R"({"boat": null, "level": 0})");
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    CreateStore();
    LogCapture log;
    // Three forms of nothing are tried: a null literal, an empty optional and a null pointer. Each
    // is refused with its own error, and the stored 0 is not replaced.
    Store::Upload("level", nullptr);
    Store::Upload("level", std::optional<Boat>{});
    Store::Upload("level", static_cast<const Boat*>(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "You are trying to save null object for database key level"));
    EXPECT_EQ(Store::Root()["level"], 0) << "the document is unchanged";

    // A null member counts as absent for both ways of reading: the optional is empty, and
    // TryDownload fails and resets its argument.
    EXPECT_FALSE(Store::Download<std::optional<Boat>>("boat"));
    Boat boat{"left over", 1, {}};
    EXPECT_FALSE(Store::TryDownload("boat", boat));
    EXPECT_EQ(boat.name, "");
    // Starts at -1 so that a 0 afterwards must have been written by the read.
    int level = -1;
    EXPECT_TRUE(Store::TryDownload("level", level)) << "a present plain value is found, even when it is 0";
    EXPECT_EQ(level, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "reading null is no error";
}

TEST_F(SaveStoreTest, AMemberOfTheWrongTypeGivesTheDefaultButStaysSaved) {
    const std::string saved = R"({"level": "high"})";
    test::WriteFileBytes(SavePath(), saved);
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");
    CreateStore();
    LogCapture log;
    // The first failed read logs its own error and the one about the copy; the second read adds
    // one more, which makes 3.
    EXPECT_EQ(Store::Download<int>("level"), 0);
    int level = 9;
    EXPECT_FALSE(Store::TryDownload("level", level));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "two reads, one copy kept aside";
    EXPECT_EQ(test::ReadFileBytes(SavePath() + ".damaged-1"), saved);
    ASSERT_TRUE(Store::SaveToStorage());
    // No owner uploaded a new level, so the document still holds the original text and the write
    // puts it back. The default of 0 was only handed to the reader.
    EXPECT_EQ(SaveJson()["level"], "high") << "an unreadable member is not thrown away";
    EXPECT_FALSE(test::FileExists(SavePath() + ".damaged-2")) << "one copy per load";
}

TEST_F(SaveStoreTest, ClearSaveDataDeletesOnlyTheFileAndTheNextWriteRestoresIt) {
    CreateStore();
    Store::Upload("level", 4);
    ASSERT_TRUE(Store::SaveToStorage());
    const std::string written = SaveText();
    Store::ClearSaveData();
    EXPECT_FALSE(test::FileExists(SavePath()));
    // Clearing does not touch the document in memory, which is why the next write can restore the
    // file.
    EXPECT_EQ(Store::Download<int>("level"), 4);
    // No member has changed since the last write, yet this one must not be skipped, as the file is
    // gone. The text must come out the same as before.
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveText(), written);
}

// Lets each write test run once per way of writing, as both must leave the same file.
struct WriteKind {
    const char* name;
    bool background;
};

class SaveStoreWriteTest : public SaveStoreTest, public ::testing::WithParamInterface<WriteKind> {
protected:
    // Reads the test parameter, so it can be called only from a parameterised test. A background
    // write is waited for, so the caller can read the file straight after either kind.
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
    // Must come before CreateStore, so that the store takes its path from the new directory.
    UseDataDirectory(nested);
    CreateStore();
    std::filesystem::remove_all(Folder() + "/not");  // gone again, whoever made it (the preference store)
    Store::Upload("level", 4);
    Write();
    EXPECT_EQ(Json::parse(test::ReadFileBytes(nested + "/SaveData")),
              Json::parse(R"({"level": 4, "dataLayoutVersion": "1"})"));
}

TEST_P(SaveStoreWriteTest, EachWriteReplacesTheWholeFile) {
    CreateStore();
    // The first record is longer than the second on purpose: if the second write only overwrote
    // the start of the file, the rest of the old text would remain and the file would no longer
    // parse.
    Store::Upload("boat", Boat{"skiff", 1, {1, 2, 3, 4, 5, 6, 7, 8}});
    Write();
    Store::Upload("boat", Boat{"s", 1, {}});
    // "level" was never uploaded here; deleting a missing key does nothing and is no error.
    Store::Delete("level");
    Write();
    EXPECT_EQ(SaveJson(), Json::parse(R"({"boat": {"name": "s", "level": 1, "cargo": []}, "dataLayoutVersion": "1"})"));
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Writes, SaveStoreWriteTest,
                         ::testing::Values(WriteKind{"Immediate", false}, WriteKind{"Background", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bytes are a std::string because one case contains zero bytes, at which a plain C string
// would end.
struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedSaveTest : public SaveStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, IsMovedAsideAndTheGameStartsFromAnEmptySave) {
    // The first name is taken before the store starts, so the damaged save has to move on to the
    // next free number.
    const std::string earlier = SavePath() + ".damaged-1";
    const std::string aside = SavePath() + ".damaged-2";
    test::WriteFileBytes(earlier, "an earlier damaged save");
    test::WriteFileBytes(SavePath(), GetParam().bytes);
    PreferenceStore::SetString(Store::DB_VERSION_CODE_KEY, "1");

    // Starts before the store is created, because the damage is found while the file is loaded.
    LogCapture log;
    CreateStore();
    EXPECT_EQ(Store::Root(), Json::object());
    EXPECT_EQ(Store::Download<int>("level"), 0);
    // One damaged file gives exactly one error, and that message names both the save and the place
    // it was moved to.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.Entries().back().message;
    EXPECT_NE(message.find(SavePath() + " "), std::string::npos) << message;
    EXPECT_NE(message.find(aside), std::string::npos) << message;
    EXPECT_EQ(test::ReadFileBytes(aside), GetParam().bytes) << "the damaged copy is kept byte for byte";
    EXPECT_EQ(test::ReadFileBytes(earlier), "an earlier damaged save")
        << "an earlier copy is never overwritten";

    Store::Upload("level", 2);
    ASSERT_TRUE(Store::SaveToStorage());
    EXPECT_EQ(SaveJson(), Json::parse(R"({"level": 2, "dataLayoutVersion": "1"})"));
    // Loads the new file in a fresh run: the damage must not leave the store unable to save or to
    // read again.
    Relaunch();
    CreateStore();
    EXPECT_EQ(Store::Download<int>("level"), 2) << "the next save is a valid file";
}

// The cases are more than broken text. The array and the string are valid JSON but no object, the
// duplicate key would leave two values for one member, and the nested case closes all its
// brackets, so depth alone makes it unreadable. The last one passes its length of 18 because its
// zero bytes would cut the text short.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"Truncated", "{\n  \"level\": 4,\n  \"boat\": {\n    \"na"},
                      DamagedCase{"Garbage", "this is not a save"}, DamagedCase{"JsonArray", "[1, 2, 3]"},
                      DamagedCase{"JsonString", "\"gameData\""},
                      DamagedCase{"DuplicateKey", R"({"level": 1, "level": 2})"},
                      DamagedCase{"NestedTooDeep",
                                  "{\"deep\": " + std::string(60000, '[') + std::string(60000, ']') + "}"},
                      DamagedCase{"BinaryBlob",
                                  std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
