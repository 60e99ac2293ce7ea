#pragma once
// The viewer's end-to-end fixture: a private X server per test, the viewer run on Mesa's software
// renderer in a 540 × 960 window with a fresh data folder, its log, and the pictures it writes.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/viewer_process.h"
#include "support/temp_folder.h"

namespace seaside::test {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3; }

    // Pixels of the rectangle [x0, x1) × [y0, y1) (top-left origin) that pass `test`.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(At(x, y))) ++n;
        return n;
    }
};

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto xvfb = FindProgram("Xvfb");
        if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (bash scripts/setup.sh installs it): the viewer was not run";
        ASSERT_TRUE(_display.Start(*xvfb, Path("xvfb.log"))) << "Xvfb did not start; see " << Path("xvfb.log");
    }

    std::string Path(const std::string& name) const { return (std::filesystem::path(_folder.Path()) / name).string(); }

    int RunViewer(const std::vector<std::string>& extra, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        std::vector<std::string> arguments{SEASIDE_VIEWER_EXECUTABLE, "--size",
                                           std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                                           Path("data")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // Under the address sanitizer, leak checks are left to the headless runs: the window system
        // and the GL driver (D-Bus, Mesa's compiled shaders) keep allocations until exit.
        const pid_t viewer = Spawn(arguments,
                                   {"DISPLAY=" + _display.Display(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                                    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                                   Path("viewer.log"));
        const std::optional<int> code = WaitFor(viewer, timeout);
        return code ? *code : -1;
    }

    std::string Log() const {
        std::ifstream in(Path("viewer.log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A PNG the viewer wrote, as RGB.
    Picture Load(const std::string& path) const {
        Picture picture;
        int channels = 0;
        picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3));
        return picture;
    }

    TempFolder _folder;
    VirtualDisplay _display;
};

}  // namespace seaside::test
