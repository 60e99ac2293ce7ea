#pragma once
// A fresh data directory for a benchmark's world, so no save of the user's is read or written. On
// destruction the world is torn down (a background write first), the content closed if the
// benchmark opened it, and the directory removed.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/io/data_directory.h"
#include "engine/io/preference_store.h"
#include "game/persistence/internal_save_handler.h"

namespace bench {

class TempDataDirectory {
public:
    TempDataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seaside-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        seaside::DataDirectory::SetCommandLineOverride(_path);
        seaside::PreferenceStore::Reset();
    }
    ~TempDataDirectory() {
        seaside::InternalSaveHandler::WaitForBackgroundWrite();
        seaside::Application::Reset();
        seaside::Content::Close();
        seaside::DataDirectory::ClearCommandLineOverride();
        seaside::PreferenceStore::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace bench
