#pragma once
// A fresh world per test: everything is torn down before and after, frames step at a fixed time,
// and the shared random generator starts from its default seed, so a test plays the same whatever
// ran before it. Frames are stepped as a viewer steps them, each asked to be drawn, so the draw
// list is there to read; a fixture that plays headless turns that off (DrawFrames(false)).
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/io/data_directory.h"
#include "engine/math/random.h"
#include "engine/math/random_stream.h"
#include "engine/time/time.h"

namespace seaside::test {

inline constexpr float FrameTime = 1.0f / 60.0f;

class WorldTest : public ::testing::Test {
protected:
    // The fresh world comes before the fixture's own members, so that what they make or subscribe
    // to at construction belongs to the world the test plays in.
    WorldTest() {
        Log::SetConsoleEnabled(false);
        Application::Reset();
        Random::InitState(RandomStream::kDefaultSeed);
        DrawFrames(true);
    }
    void SetUp() override {}
    void TearDown() override { Application::Reset(); }

    // A new launch with the same command line: the world is built anew, and the data directory it was
    // given is given again (a reset alone forgets it, as a new process would).
    static void Relaunch() {
        const std::string dataDirectory = DataDirectory::CommandLineOverride();
        Application::Reset();
        if (!dataDirectory.empty()) DataDirectory::SetCommandLineOverride(dataDirectory);
    }

    static void Step(int frames = 1, float dt = FrameTime) {
        for (int i = 0; i < frames; ++i) {
            if (DrawsFrames()) DrawList::Current().RequestFrame();
            Application::StepFrame(dt);
        }
    }
    static void DrawFrames(bool draw) { DrawsFrames() = draw; }
    // Steps until the given game (or real) seconds have passed.
    static void StepSeconds(float seconds, float dt = FrameTime) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }

private:
    static bool& DrawsFrames() {
        static bool draw = true;
        return draw;
    }
};

}  // namespace seaside::test
