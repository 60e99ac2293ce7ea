// Input tapes end to end: a recorded run replays to the same world and save, a tape refuses to
// play into another save, and bad tapes are named with their line. Also the content check mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <csignal>

#include "apps/seaside/input_tape.h"
#include "engine/content/content.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

// Drives the game mostly as a child process and judges it from outside, by exit code, printed text
// and the files it leaves. A typical test records a run into one data directory, replays the tape
// into another that does not exist yet, and compares the hash lines pulled from both outputs.
// Tapes are tied to the save and content they began with, so directory names matter: reusing one
// that already holds a save changes the outcome. The InputTapeTest cases call the tape writer and
// parser directly, and the last test runs the program's check mode on good and damaged content.
std::vector<std::string> HashLines(const std::string& out) {
    std::vector<std::string> lines;
    // The pattern stops at the newline, so each match is the rest of one printed line, with its
    // frame number and hashes. Comparing two of these lists therefore checks the number and order
    // of the hashes as well as their values.
    const std::regex hashLine("(Hash at frame|State hash)[^\n]*");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), hashLine); it != std::sregex_iterator(); ++it)
        lines.push_back(it->str());
    return lines;
}

// Binary mode keeps every "\n" as one byte, which matters for tapes and content that are compared
// byte by byte. The temporary stream closes at the end of the statement, so a process started next
// reads the whole file.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// GoogleTest builds a new fixture for each test, so each has its own temp folder and names such as
// "a" or "t.tape" do not clash between tests. Dir and File only form a path and create nothing,
// which lets a test take a missing directory as proof that no run began.
class ReplayTest : public ::testing::Test {
protected:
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
    // 240 frames hashed every 80 give three lines, and the closing state hash makes four. Index 0
    // is then the first periodic hash and index 2 the third.
    ASSERT_EQ(expected.size(), 4u) << recorded.out;
    // The comparison starts at "world" because the text before it holds the frame number, which
    // differs anyway and would make this check pass for a world that never moved.
    EXPECT_NE(expected[0].substr(expected[0].find("world")), expected[2].substr(expected[2].find("world")))
        << "the walk must move the world between the hashes";

    // The tape brings its seed, frame time and frame count.
    const test::RunResult replayed =
        test::RunSeaside({"--data-dir", Dir("b"), "--replay", File("walk.tape"), "--hash-every", "80"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // The replay was given the same --hash-every as the recording. With another interval the two
    // lists would differ in length even if the worlds agreed.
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
    // Directory "c" is new, so the save matches the tape and the explicit --seed is the one thing
    // in conflict. That gives exit code 2, where a save that does not match gives 1.
    const test::RunResult seed = test::RunSeaside({"--data-dir", Dir("c"), "--replay", File("t.tape"), "--seed", "1"});
    EXPECT_EQ(seed.exitCode, 2);
    EXPECT_NE(seed.err.find("differs from the seed"), std::string::npos) << seed.err;
}

std::string TapeItem(const std::string& path, const std::string& item) {
    const std::string text = test::ReadBytes(path);
    // The leading newline and trailing space make the item match only as the first word of a line,
    // and never on the tape's first line. For "\nframes 100\n" the value starts 8 characters after
    // the match, at "100". A missing item gives an empty string.
    const std::size_t at = text.find("\n" + item + " ");
    if (at == std::string::npos) return "";
    const std::size_t from = at + item.size() + 2;
    return text.substr(from, text.find('\n', from) - from);
}

// An autopilot run ends by itself (here at a stall); the tape keeps the frames it played, and the
// replay, which has no autopilot, stops at the same frame in the same state.
TEST_F(ReplayTest, ATapeHoldsTheFramesPlayedAndItsReplayEndsThere) {
    const test::RunResult recorded = test::RunSeaside({"--autopilot", "--stall-seconds", "1", "--frames", "20000",
                                                       "--data-dir", Dir("a"), "--record", File("a.tape")});
    ASSERT_NE(recorded.err.find("the autopilot stalled"), std::string::npos) << recorded.err;
    const std::string frames = TapeItem(File("a.tape"), "frames");
    // Checked before the conversion below, since std::stoi throws on an empty string.
    ASSERT_FALSE(frames.empty());
    ASSERT_LT(std::stoi(frames), 20000) << "the stall came before the budget";
    EXPECT_NE(recorded.out.find("Seaside headless run: " + frames + " frames"), std::string::npos) << recorded.out;

    const test::RunResult replayed = test::RunSeaside({"--data-dir", Dir("b"), "--replay", File("a.tape")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("Seaside headless run: " + frames + " frames"), std::string::npos) << replayed.out;
    EXPECT_EQ(HashLines(replayed.out), HashLines(recorded.out));
}

TEST_F(ReplayTest, ATapeIsRefusedOnOtherContentAndWhenCutOrEdited) {
    ASSERT_EQ(test::RunSeaside({"--frames", "20", "--data-dir", Dir("a"), "--record", File("t.tape")}).exitCode, 0);
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    // One added space leaves the JSON with the same meaning but different bytes, so the refusal
    // must come from comparing the content's bytes rather than what it describes. The old text is
    // read before WriteFile truncates the file.
    WriteFile(content / "scenes" / "start.json", test::ReadBytes((content / "scenes" / "start.json").string()) + " ");
    const test::RunResult other =
        test::RunSeaside({"--data-dir", Dir("b"), "--replay", File("t.tape"), "--content", content.string()});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_NE(other.err.find("t.tape was recorded on other content"), std::string::npos) << other.err;

    const std::string tape = test::ReadBytes(File("t.tape"));
    // The first tape loses its final newline and the character before it, the second stops before
    // its 'frames' line, and the third keeps a well-formed header but carries a seed line its end
    // check does not cover.
    const std::pair<std::string, std::string> broken[] = {
        {tape.substr(0, tape.size() - 2), "it was cut short"},
        {tape.substr(0, tape.find("frames")), "the tape ends inside its header"},
        {"seaside-input-tape 2\nseed 8" + tape.substr(tape.find("\nframe-time")), "the tape was changed"},
    };
    for (const auto& [text, reason] : broken) {
        WriteFile(File("bad.tape"), text);
        const test::RunResult run = test::RunSeaside({"--data-dir", Dir("c"), "--replay", File("bad.tape")});
        EXPECT_EQ(run.exitCode, 2) << reason;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    }
    // A refused tape must be turned down before the data directory is created. That is also why
    // "c" can serve all the broken tapes in turn.
    EXPECT_FALSE(fs::exists(Dir("b"))) << "nothing ran";
    EXPECT_FALSE(fs::exists(Dir("c"))) << "nothing ran";
}

// SIGINT and SIGTERM are a quit: the run ends at the next frame, saves, writes its tape of the
// frames played, and that tape replays to the same end.
TEST_F(ReplayTest, AStopSignalEndsTheRunAsAQuitWithItsSave) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Each signal gets its own data directory, so both recordings start from a new game even
        // though they share the name s.tape.
        const std::string data = Dir(signal == SIGINT ? "int" : "term");
        const test::RunResult stopped =
            test::RunSeasideAndSignal({"--autopilot", "--data-dir", data, "--record", File("s.tape")},
                                      "Autopilot:", signal);
        // This follows the shell convention for a process ended by a signal: 128 + 15 = 143 for
        // SIGTERM and 128 + 2 = 130 for SIGINT.
        EXPECT_EQ(stopped.exitCode, 128 + signal) << stopped.err;
        EXPECT_NE(stopped.err.find(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"), std::string::npos)
            << stopped.err;
        EXPECT_TRUE(fs::exists(fs::path(data) / "SaveData"));
        const std::string frames = TapeItem(File("s.tape"), "frames");
        EXPECT_NE(stopped.out.find("Seaside headless run: " + frames + " frames"), std::string::npos) << stopped.out;
        const test::RunResult replayed = test::RunSeaside({"--data-dir", Dir("replay"), "--replay", File("s.tape")});
        EXPECT_EQ(HashLines(replayed.out), HashLines(stopped.out));
        // The replay leaves a save behind, and the next signal's tape, recorded from a new game,
        // would be refused by a directory that holds one.
        fs::remove_all(Dir("replay"));
    }
}

TEST(InputTapeTest, WritesWhatItReadsAndNamesTheLineOfABadItem) {
    app::InputTape tape{42, 0.02f, 90, 0x0123456789abcdefull, {}, 0xfedcba9876543210ull, 2};
    tape.events.push_back({3, app::TapeEvent::Kind::TouchDown, 1, {540.25f, 960.125f}, Key::None});
    // 0.1f has no exact binary form and 1e-7f is tiny, so both test that the text keeps full float
    // precision. The events also repeat frames 4 and 9, as several events may share a frame.
    tape.events.push_back({4, app::TapeEvent::Kind::TouchMove, 1, {0.1f, 1e-7f}, Key::None});
    tape.events.push_back({4, app::TapeEvent::Kind::KeyDown, 0, {0, 0}, Key::F5});
    tape.events.push_back({9, app::TapeEvent::Kind::TouchUp, 1, {3, 4}, Key::None});
    tape.events.push_back({9, app::TapeEvent::Kind::Click, 0, {270.5f, 1800}, Key::None});
    const std::string text = app::WriteInputTape(tape);
    app::InputTape read;
    std::string error;
    ASSERT_TRUE(app::ParseInputTape(text, "t.tape", read, error)) << error;
    EXPECT_EQ(app::WriteInputTape(read), text);
    // Comparing texts alone would miss a loss in the writer: had it written 1e-7 as 0, both texts
    // would still agree.
    EXPECT_EQ(read.events[1].position.y, 1e-7f);

    // Layout 1 has no end check, so these short inputs fail on the bad line itself. The parser
    // reports that line before it complains of missing header items.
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
        // rfind with position 0 matches only at the start, so the error must begin with the
        // message but may go on after it.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

// A tape as the recorder writes it, with three events.
std::string RecordedTape() {
    // Written out, this gives 11 lines: seed on 2, frame-time on 3, frames on 4, events on 7, the
    // three events on 8 to 10 and the end line on 11. The cases below rely on these numbers and on
    // 1/60 being written as 0.016666668. With 100 frames the last valid frame is 99, used by the
    // final event.
    app::InputTape tape{7, 1.0f / 60, 100, std::nullopt, {}, 0x00000000000000abull, 2};
    tape.events.push_back({3, app::TapeEvent::Kind::TouchDown, 0, {540, 960}, Key::None});
    tape.events.push_back({50, app::TapeEvent::Kind::TouchMove, 0, {600, 900}, Key::None});
    tape.events.push_back({99, app::TapeEvent::Kind::TouchUp, 0, {600, 900}, Key::None});
    return app::WriteInputTape(tape);
}

// Changes the first match only. A missing text fails the test here, so a case cannot quietly run
// on an unchanged tape; EXPECT is used because ASSERT needs a function returning void.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(InputTapeTest, ATapeCutShortOrChangedIsRefusedWithTheReason) {
    const std::string good = RecordedTape();
    const std::size_t endLine = good.rfind("end ");
    const std::pair<std::string, std::string> bad[] = {
        {good.substr(0, good.size() - 3), "t.tape:11: the tape ends inside this line: it was cut short"},
        {good.substr(0, good.find("frames")), "t.tape:3: the tape ends inside its header (it has no 'frames' line)"},
        {good.substr(0, good.find("seed") + 6), "t.tape:2: the tape ends inside this line: it was cut short"},
        {good.substr(0, endLine), "t.tape:10: the tape ends after 3 of its 3 events, without its 'end' line"},
        {good.substr(0, good.find("99 up")), "t.tape:9: the tape ends after 2 of its 3 events, without its 'end'"},
        {Replaced(good, "seed 7", "seed 8"), "t.tape:11: the tape was changed after it was recorded"},
        {Replaced(good, "50 move 0 600 900\n", ""), "t.tape:10: the tape was changed after it was recorded"},
        {good + "1 up 0 1 2\n", "t.tape:12: unexpected '1 up 0 1 2' after the 'end' line"},
        {Replaced(good, "frames 100", "frames 4294967296"),
         "t.tape:4: frames '4294967296' is more than the most frames a run plays (2147483647)"},
        {Replaced(good, "frame-time 0.016666668", "frame-time nan"), "t.tape:3: a bad value 'nan' for frame-time"},
        {Replaced(good, "frame-time 0.016666668", "frame-time 2"),
         "t.tape:3: frame-time '2' must be above 0 and at most 1 second"},
        {Replaced(good, "99 up 0 600 900", "100 up 0 600 900"), "t.tape:10: frame 100 is past the tape's last frame"},
        {Replaced(good, "50 move 0 600 900", "50 move 0 inf 900"), "t.tape:9: expected <finger> <x> <y> after 'move'"},
        {Replaced(good, "events 3\n", ""), "t.tape:7: the header has no 'events' line before the first event"},
        {Replaced(good, "seed 7", std::string("seed \x01") + std::string(5000, '7')),
         "t.tape:2: a bad value '\\x01" + std::string(39, '7') + "...' (5001 bytes) for seed"},
    };
    app::InputTape read;
    std::string error;
    for (const auto& [input, message] : bad) {
        EXPECT_FALSE(app::ParseInputTape(input, "t.tape", read, error)) << input;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
    // Line ends written as CRLF read the same.
    std::string crlf;
    for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_TRUE(app::ParseInputTape(crlf, "t.tape", read, error)) << error;
    // Writing the parsed tape gives back the LF text, so no carriage return got into a value, and
    // the end check accepted the tape despite the extra bytes.
    EXPECT_EQ(app::WriteInputTape(read), good);
    // A tape of the first layout has no content hash, no length and no end check.
    ASSERT_TRUE(app::ParseInputTape("seaside-input-tape 1\nseed 7\nframe-time 0.02\nframes 10\nsave none\n"
                                    "3 down 0 1 2\n",
                                    "old.tape", read, error))
        << error;
    EXPECT_EQ(read.layout, 1);
    EXPECT_EQ(read.content, std::nullopt);
    EXPECT_EQ(read.events.size(), 1u);
    EXPECT_FALSE(app::ParseInputTape("seaside-input-tape 1\nseed 7\nframe-time 0.02\n", "old.tape", read, error));
    EXPECT_EQ(error.rfind("old.tape:3: the tape ends inside its header (it has no 'frames' line)", 0), 0u) << error;
}

TEST(ContentCheckModeTest, ValidContentExitsZeroAndBrokenContentNamesFileAndPointer) {
    const test::RunResult valid = test::RunSeaside({"--check"});
    EXPECT_EQ(valid.exitCode, 0) << valid.err;
    EXPECT_NE(valid.out.find("is valid"), std::string::npos);

    test::TempFolder temp;
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    const fs::path scene = content / "scenes" / "gameplay.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto at = text.find("\"CharacterControllerDirection\"");
    ASSERT_NE(at, std::string::npos);
    // 30 is the length of the name with both quotes (28 + 2). The file stays well-formed JSON with
    // an unknown name in it, so the failure has to come from checking the content, not from
    // parsing it.
    text.replace(at, 30, "\"CharacterControllerDirectionX\"");
    WriteFile(scene, text);
    const test::RunResult broken = test::RunSeaside({"--check", "--content", content.string()});
    EXPECT_EQ(broken.exitCode, 3);
    EXPECT_NE(broken.err.find("gameplay.json"), std::string::npos) << broken.err;
    // The error must also hold a JSON pointer into the scene's objects, so that an author can find
    // the faulty entry and not just the file.
    EXPECT_NE(broken.err.find("/objects/"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out.find("Seaside headless run"), std::string::npos) << "a check runs nothing";
}

}  // namespace
}  // namespace seaside
