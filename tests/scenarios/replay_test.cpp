// Input tapes end to end: a recorded run replays to the same world and save, a tape refuses to
// play into another save, and bad tapes are named with their line. Also the content check mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "apps/seaside/input_tape.h"
#include "engine/content/content.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

// Checks replaying mostly from outside, by starting the executable and comparing its exit code,
// its error text and the hash lines that HashLines() picks from its output. The runs in ReplayTest
// share one temporary folder and their order matters: a recording leaves both a tape and a save
// behind, and a later run is given either that data folder or a fresh one. The tape format is
// tested in-process by writing, parsing and writing again. The content check runs on the shipped
// content and then on a copy with one type name spoiled.
std::vector<std::string> HashLines(const std::string& out) {
    std::vector<std::string> lines;
    const std::regex hashLine("(Hash at frame|State hash)[^\n]*");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), hashLine); it != std::sregex_iterator(); ++it)
        lines.push_back(it->str());
    return lines;
}

// Binary mode keeps the line ends as given on any platform. The stream is a temporary, closed at
// the end of the statement, so the file is complete before a process is started to read it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class ReplayTest : public ::testing::Test {
protected:
    // Dir() and File() build paths in the same way and create nothing; the two names only tell the
    // reader what is meant.
    std::string Dir(const char* name) const { return (fs::path(temp.Path()) / name).string(); }
    std::string File(const char* name) const { return (fs::path(temp.Path()) / name).string(); }
    test::TempFolder temp;
};

TEST_F(ReplayTest, ARecordedWalkReplaysToTheSameWorldAndSave) {
    WriteFile(File("walk.txt"), "0.3 1 0\n1.5 0 1\n2.5 -0.5 -0.5\n3 release\n");
    const test::RunResult recorded =
        test::RunSeaside({"--frames", "240", "--seed", "7", "--data-dir", Dir("a"), "--input-script", File("walk.txt"),
                          "--record", File("walk.tape"), "--hash-every", "80"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::vector<std::string> expected = HashLines(recorded.out);
    // 240 frames hashed every 80 give three frame hashes, and the State hash line makes four.
    // Fatal, because entries 0 and 2 are read next.
    ASSERT_EQ(expected.size(), 4u) << recorded.out;
    // The frame number in front would make these lines differ anyway, so only the part from
    // "world" on is compared. A line without that word makes substr throw.
    EXPECT_NE(expected[0].substr(expected[0].find("world")), expected[2].substr(expected[2].find("world")))
        << "the walk must move the world between the hashes";

    // The tape brings its seed, frame time and frame count.
    const test::RunResult replayed =
        test::RunSeaside({"--data-dir", Dir("b"), "--replay", File("walk.tape"), "--hash-every", "80"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // Folder "b" has no save yet, as "a" had none when the recording began. Equal lists mean the
    // same number of hashes as well as the same values.
    EXPECT_EQ(HashLines(replayed.out), expected);
}

TEST_F(ReplayTest, ATapeIsPlayedOnlyFromTheSaveItWasRecordedFrom) {
    ASSERT_EQ(test::RunSeaside({"--frames", "30", "--data-dir", Dir("a"), "--record", File("t.tape")}).exitCode, 0);
    // "a" now holds the save written at the end of the recorded run: not where the tape began.
    const test::RunResult refused = test::RunSeaside({"--data-dir", Dir("a"), "--replay", File("t.tape")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("the tape was recorded from a new game but the data directory holds the save"),
              std::string::npos)
        << refused.err;
    // Folder "c" is new, so the save cannot be the reason for refusing. The recording was given no
    // seed, and the check relies on the one it used not being 1.
    const test::RunResult seed = test::RunSeaside({"--data-dir", Dir("c"), "--replay", File("t.tape"), "--seed", "1"});
    // A clash between options exits with 2, while a tape that does not fit the save exits with 1.
    EXPECT_EQ(seed.exitCode, 2);
    EXPECT_NE(seed.err.find("differs from the seed"), std::string::npos) << seed.err;
}

TEST(InputTapeTest, WritesWhatItReadsAndNamesTheLineOfABadItem) {
    app::InputTape tape{42, 0.02f, 90, 0x0123456789abcdefull, {}};
    // The frames run 3, 4, 4, 9, 9: several events may share a frame, but a smaller number after a
    // larger one is refused, as a row below shows.
    tape.events.push_back({3, app::TapeEvent::Kind::TouchDown, 1, {540.25f, 960.125f}, Key::None});
    // These floats show lost digits: with six fixed decimals, 1e-7 would be written as 0.000000.
    tape.events.push_back({4, app::TapeEvent::Kind::TouchMove, 1, {0.1f, 1e-7f}, Key::None});
    tape.events.push_back({4, app::TapeEvent::Kind::KeyDown, 0, {0, 0}, Key::F5});
    tape.events.push_back({9, app::TapeEvent::Kind::TouchUp, 1, {3, 4}, Key::None});
    tape.events.push_back({9, app::TapeEvent::Kind::Click, 0, {270.5f, 1800}, Key::None});
    const std::string text = app::WriteInputTape(tape);
    app::InputTape read;
    std::string error;
    ASSERT_TRUE(app::ParseInputTape(text, "t.tape", read, error)) << error;
    EXPECT_EQ(app::WriteInputTape(read), text);
    // Equal texts alone would miss a value rounded by the first write, since the rounded value
    // writes the same again. This compares with the original number.
    EXPECT_EQ(read.events[1].position.y, 1e-7f);

    const std::string head = "seaside-input-tape 1\n";
    const std::pair<std::string, std::string> bad[] = {
        {"tape 2\n", "t.tape:1: not an input tape"},
        {head + "seed x\n", "t.tape:2: a bad value 'x' for seed"},
        {head + "5 down 0 1\n", "t.tape:2: expected <finger> <x> <y> after 'down'"},
        {head + "5 press 0 1 2\n", "t.tape:2: expected down, move, up, key-down, key-up or click, found 'press'"},
        {head + "5 click 1\n", "t.tape:2: expected <x> <y> after 'click'"},
        {head + "5 key-down Hyper\n", "t.tape:2: expected a key name"},
        {head + "5 up 0 1 2\n4 up 0 1 2\n", "t.tape:3: frames must not go back"},
        {head + "5 up 0 1 2 3\n", "t.tape:2: unexpected '3'"},
    };
    for (const auto& [input, message] : bad) {
        EXPECT_FALSE(app::ParseInputTape(input, "t.tape", read, error)) << input;
        // rfind from position 0 tests that the error begins with the message; more text may follow
        // it.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(ContentCheckModeTest, ValidContentExitsZeroAndBrokenContentNamesFileAndPointer) {
    const test::RunResult valid = test::RunSeaside({"--check"});
    EXPECT_EQ(valid.exitCode, 0) << valid.err;
    EXPECT_NE(valid.out.find("is valid"), std::string::npos);

    test::TempFolder temp;
    const fs::path content = fs::path(temp.Path()) / "content";
    // The spoiled scene is made in a copy, so the real content stays as it is for other tests.
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    const fs::path scene = content / "scenes" / "gameplay.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before WriteFile() opens the same path and truncates it.
    in.close();
    const auto at = text.find("\"CharacterControllerDirection\"");
    ASSERT_NE(at, std::string::npos);
    // 30 is the 28 letters of the name and its two quotes. The JSON stays well formed, so what the
    // check has to catch is the unknown type.
    text.replace(at, 30, "\"CharacterControllerDirectionX\"");
    WriteFile(scene, text);
    const test::RunResult broken = test::RunSeaside({"--check", "--content", content.string()});
    EXPECT_EQ(broken.exitCode, 3);
    EXPECT_NE(broken.err.find("gameplay.json"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("/objects/"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out.find("Seaside headless run"), std::string::npos) << "a check runs nothing";
}

}  // namespace
}  // namespace seaside
