#pragma once
// A world whose driver draws every frame it steps, as a viewer does: each frame is asked for before
// it runs, so its render phase fills the draw list.
#include "engine/render/draw_list.h"
#include "support/test_world.h"

namespace seaside::test {

class DrawnWorldTest : public WorldTest {
protected:
    static void Step(int frames = 1, float dt = FrameTime) {
        for (int i = 0; i < frames; ++i) {
            DrawList::Current().RequestFrame();
            WorldTest::Step(1, dt);
        }
    }
    static void StepSeconds(float seconds, float dt = FrameTime) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }
};

}  // namespace seaside::test
