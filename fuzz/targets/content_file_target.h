#pragma once
// One file of a copy of the real content replaced by any bytes: validate, and launch the level when
// it validates.
//
// Input: the first line names the file to replace (a content path such as "scenes/start.json"; any
// other line picks one of the content files by its hash), the rest is the new text of that file.
// Oracle: validation never throws and gives the same report twice, every problem names a file; a
// copy that validates launches and exits 0.
#include <sstream>

#include "apps/seaside/headless_runner.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "fuzz/targets/fuzz_support.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::fuzz {

namespace content_file {

// Every file of the real content, as content paths, sorted.
inline std::vector<std::string> ContentFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace content_file

inline Verdict ContentFile(std::string_view bytes) {
    static const ScratchFolder scratch("content");
    static const fs::path pristine = Content::DefaultDirectory();
    static const std::vector<std::string> files = content_file::ContentFiles(pristine);
    const std::size_t newline = bytes.find('\n');
    const std::string_view named = bytes.substr(0, newline);
    const std::string_view text = newline == std::string_view::npos ? std::string_view{} : bytes.substr(newline + 1);
    std::string target(named);
    if (std::find(files.begin(), files.end(), target) == files.end())
        target = files[std::hash<std::string_view>{}(named) % files.size()];

    const fs::path content = scratch.Fresh("content");
    fs::copy(pristine, content, fs::copy_options::recursive);
    WriteFile(content / target, text);

    Log::SetConsoleEnabled(false);
    Application::Reset();
    const std::vector<ContentError> report = ValidateContent(content.string());
    if (ValidateContent(content.string()) != report) return "validating the same content twice differs";
    for (const ContentError& e : report)
        if (e.file.empty()) return "a problem names no file: " + e.ToString();
    if (!report.empty()) {
        TearDownWorld();
        return {};
    }

    const fs::path data = scratch.Fresh("data");
    FreshLaunch(data);
    app::Options options;
    options.frames = 10;
    options.contentDirectory = content.string();
    options.dataDirectory = data.string();
    std::ostringstream out, err;
    const int exitCode = app::RunHeadless(options, out, err);
    InternalSaveHandler::WaitForBackgroundWrite();
    Content::Close();
    TearDownWorld();
    if (exitCode != 0)
        return "content that validates exited with " + std::to_string(exitCode) + " (" + target + "): " + err.str();
    return {};
}

}  // namespace seaside::fuzz
