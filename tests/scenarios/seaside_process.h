#pragma once
// Runs the seaside executable as a child process and collects its exit code and output.
#include <map>
#include <string>
#include <vector>

namespace seaside::test {

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

// extraEnvironment entries are added to (or replace) the test's own environment.
RunResult RunSeaside(const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& extraEnvironment = {});

// Runs seaside, sends it `signal` once its standard output holds `waitFor` (at once if it ended
// before), and collects its end.
RunResult RunSeasideAndSignal(const std::vector<std::string>& args, const std::string& waitFor, int signal);

}  // namespace seaside::test
