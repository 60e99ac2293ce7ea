#pragma once
// The files a run writes (--record, --report) must never be the files it reads or keeps: the save,
// the preferences, the data folder (which holds the lock), the copies of the save and preferences
// set aside there, the content, the input script or tape being read, or each other. Paths are
// compared resolved (symbolic links, "..", relative to the working folder), and by identity where
// the files exist (a hard link is the same file).
#include <string>
#include <vector>

namespace seaside::app {

struct RunFiles {
    std::string dataDirectory;
    std::string save;
    std::string preferences;
    std::string contentDirectory;
    struct Named {
        std::string option;  // e.g. "--input-script"
        std::string path;    // empty: not given
    };
    std::vector<Named> inputs;   // files the run reads
    std::vector<Named> outputs;  // files the run writes
};

// The first output that would overwrite something of the run, as a message naming the option, the
// path and what it is; empty when every output is safe to write.
std::string OutputPathProblem(const RunFiles& files);

}  // namespace seaside::app
