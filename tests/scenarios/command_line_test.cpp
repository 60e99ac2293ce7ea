// The runner's command line, parsed in process and end to end through the executable.
#include <gtest/gtest.h>

#include "apps/seaside/command_line.h"
#include "scenarios/seaside_process.h"

namespace seaside::app {
namespace {

// One row of the table below: the arguments as separate strings, without the program's name, and
// the whole message they must produce. A row holds no expected option values, so an accepted row
// proves only that parsing raised no error.
struct ParseCase {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
};

TEST(CommandLineTest, AcceptsGoodArgumentsAndNamesWhatIsWrong) {
    // Neighbouring rows pin which message wins. A value starting with two dashes is taken for an
    // option, so "--frames --seed 1" reports a missing value, while "-3" has one dash and fails as
    // a number. Frame counts have two limits: 2147483648 is still read as a number and refused as
    // too many, but 18446744073709551616 is refused as no whole number at all. In the last row the
    // 105 bytes are counted before escaping: 3 for "--f", 2 control characters and 100 times 'x'.
    const ParseCase cases[] = {
        {{}, ""},
        {{"--frames", "10", "--seed", "42", "--frame-time=0.02"}, ""},
        {{"--frames=0"}, ""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames (0 or more), not 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames (0 or more), not '-3'"},
        {{"--frames", "1e3"}, "--frames needs a whole number of frames (0 or more), not '1e3'"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number, not '-1'"},
        {{"--frame-time", "0"}, "--frame-time needs a number of seconds above 0 and at most 1, not '0'"},
        {{"--content", ""}, "--content needs a directory"},
        {{"--content", "--data-dir", "/tmp/d"}, "--content needs a value, not the option '--data-dir'"},
        {{"--content"}, "--content needs a value"},
        {{"--data-dir", "--frames", "3"}, "--data-dir needs a value, not the option '--frames'"},
        {{"--frames", "--seed", "1"}, "--frames needs a value, not the option '--seed'"},
        {{"--frame-time", "--help"}, "--frame-time needs a value, not the option '--help'"},
        {{"--seed", "--version"}, "--seed needs a value, not the option '--version'"},
        {{"--content=--data-dir"}, "--content needs a value, not the option '--data-dir'"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"frames"}, "unknown option 'frames'"},
        {{"--check", "--record", "a.tape", "--replay", "b.tape", "--report", "r.json", "--hash-every", "60"}, ""},
        {{"--check=yes"}, "--check takes no value"},
        {{"--record", ""}, "--record needs a file"},
        {{"--replay"}, "--replay needs a value"},
        {{"--hash-every", "0"}, "--hash-every needs a whole number of frames (1 or more), not '0'"},
        {{"--record", "t.tape", "--replay", "t.tape"}, "--record and --replay name the same file 't.tape'"},
        // Frame counts beyond what a run counts are refused, never cut down to another number.
        {{"--frames", "2147483647"}, ""},
        {{"--frames", "2147483648"}, "--frames '2147483648' is more than the most frames a run plays (2147483647)"},
        {{"--frames", "4294967296"}, "--frames '4294967296' is more than the most frames a run plays (2147483647)"},
        {{"--frames", "18446744073709551616"}, "--frames needs a whole number of frames (0 or more), not "
                                               "'18446744073709551616'"},
        {{"--frame-time", "nan"}, "--frame-time needs a number of seconds above 0 and at most 1, not 'nan'"},
        {{"--greedy"}, "--greedy needs --autopilot"},
        {{"--autopilot", "--greedy"}, ""},
        {{"--autopilot", "--greedy=yes"}, "--greedy takes no value"},
        {{"--new-game"}, ""},
        {{"--new-game=1"}, "--new-game takes no value"},
        // What is quoted back is short and escaped.
        {{std::string("--f\x01\n") + std::string(100, 'x')},
         "unknown option '--f\\x01\\x0axxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (105 bytes)"},
    };
    for (const ParseCase& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        // The full text is compared, so rewording a message in the parser means changing its row
        // too. A mismatch doesn't end the loop, and the printed arguments tell which row failed.
        EXPECT_EQ(r.error, c.error) << ::testing::PrintToString(c.args);
    }
    // Here the parsed values themselves are checked, which the table leaves out: each must land in
    // its own field.
    const Options o = ParseCommandLine({"--frames", "10", "--seed", "42", "--data-dir", "/tmp/x"}).options;
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDirectory, "/tmp/x");
    EXPECT_TRUE(ParseCommandLine({"--autopilot", "--greedy"}).options.greedy);
    // The counterpart of the line above: --autopilot alone must leave greedy off.
    EXPECT_FALSE(ParseCommandLine({"--autopilot"}).options.greedy);
    EXPECT_TRUE(ParseCommandLine({"--new-game"}).options.newGame);
    // Looks only for the option names, so the help's wording can change freely as long as both
    // stay listed.
    EXPECT_NE(UsageText().find("--greedy"), std::string::npos);
    EXPECT_NE(UsageText().find("--new-game"), std::string::npos);
}

// Starts the real program to check what parsing in process can't show: the exit codes, and that
// help and version go to standard output while complaints go to standard error.
TEST(SeasideExecutableTest, HelpVersionAndUsageErrors) {
    const test::RunResult help = test::RunSeaside({"--help"});
    EXPECT_EQ(help.exitCode, ExitOk);
    EXPECT_NE(help.out.find("Usage: seaside"), std::string::npos);
    const test::RunResult version = test::RunSeaside({"--version"});
    EXPECT_EQ(version.exitCode, ExitOk);
    // rfind with position 0 can match only at the very start, so this is a prefix test; the
    // version after the name is left open.
    EXPECT_EQ(version.out.rfind("seaside ", 0), 0u);
    const test::RunResult bad = test::RunSeaside({"--frames", "x"});
    EXPECT_EQ(bad.exitCode, ExitUsage);
    // The parser's message gets the program's name in front, and the usage text must appear in the
    // same stream.
    EXPECT_NE(bad.err.find("seaside: --frames needs a whole number"), std::string::npos);
    EXPECT_NE(bad.err.find("Usage: seaside"), std::string::npos);
    // An unknown option must end with the same exit code as a bad value.
    EXPECT_EQ(test::RunSeaside({"--bogus"}).exitCode, ExitUsage);
}

}  // namespace
}  // namespace seaside::app
