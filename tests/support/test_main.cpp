#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A test that forgets to name its data directory writes under a folder of the run's own, never
    // into the home folder of whoever runs the suite.
    std::string home = (std::filesystem::temp_directory_path() / "seaside-tests-XXXXXX").string();
    const bool made = ::mkdtemp(home.data()) != nullptr;
    if (made) ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (made) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return result;
}
