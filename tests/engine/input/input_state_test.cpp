// The input state: touch phases frame by frame, keys held, pressed and released, and the frame's
// Input slot making what the driver wrote visible to the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// "id:Phase" for every touch of the frame.
std::string Describe(const InputState& input) {
    // The result lists touches in the order Touches() returns them, separated by one blank, for
    // example "7:Ended 2:Stationary". A frame with no touches gives an empty string.
    std::string out;
    for (const Touch& t : input.Touches()) {
        // The phase's numeric value is the index into this table, so the order of the names has to
        // match the enumerators of TouchPhase. A phase added there without a name here would index
        // past the end.
        static const char* names[] = {"Began", "Moved", "Stationary", "Ended"};
        out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
    }
    return out;
}

// The whole touch list is compared after each BeginFrame, so a touch that is missing, extra or out
// of order fails as well as one with a wrong phase.
TEST(InputStateTest, TouchPhasesFollowWhatTheDriverWroteBetweenFrames) {
    struct Case {
        const char* what;
        std::vector<std::function<void(InputState&)>> betweenFrames;  // one entry per frame
        std::vector<std::string> frames;
    };
    using S = InputState&;
    const Case cases[] = {
        {"down, held, moved, lifted",
         {[](S s) { s.TouchDown(1, {10, 10}); }, [](S) {}, [](S s) { s.TouchMove(1, {20, 10}); },
          [](S s) { s.TouchUp(1, {20, 10}); }, [](S) {}},
         {"1:Began", "1:Stationary", "1:Moved", "1:Ended", ""}},
        {"a tap between two frames is seen begin and end",
         {[](S s) {
              // Both writes come before a single BeginFrame, yet the end is held back: the first
              // frame shows Began, the second shows Ended although nothing was written for it, and
              // the third is empty. Without that delay the game would miss the tap.
              s.TouchDown(1, {5, 5});
              s.TouchUp(1, {5, 5});
          },
          [](S) {}, [](S) {}},
         {"1:Began", "1:Ended", ""}},
        {"moved back to where it was reads stationary",
         {[](S s) { s.TouchDown(1, {0, 0}); },
          [](S s) {
              // The phase follows the position at the frame boundary, not the number of moves.
              // Going from (0, 0) to (3, 3) and back leaves no net movement, so the finger reads
              // Stationary.
              s.TouchMove(1, {3, 3});
              s.TouchMove(1, {0, 0});
          }},
         {"1:Began", "1:Stationary"}},
        {"two fingers keep the order they came down in",
         {[](S s) { s.TouchDown(7, {0, 0}); }, [](S s) { s.TouchDown(2, {1, 1}); },
          [](S s) { s.TouchUp(7, {0, 0}); }, [](S) {}},
         {"7:Began", "7:Stationary 2:Began", "7:Ended 2:Stationary", "2:Stationary"}},
        {"a finger down again while its last touch shows its end is a new touch",
         {[](S s) { s.TouchDown(1, {0, 0}); },
          [](S s) {
              // The ended touch and the new one share finger id 1 in the same frame, so an id
              // alone does not identify a touch within one frame. The ended one is listed first
              // and is gone a frame later.
              s.TouchUp(1, {0, 0});
              s.TouchDown(1, {9, 9});
          },
          [](S) {}},
         {"1:Began", "1:Ended 1:Began", "1:Stationary"}},
        {"moves and lifts of unknown fingers are ignored",
         {[](S s) {
             s.TouchMove(4, {1, 1});
             s.TouchUp(4, {1, 1});
         }},
         {""}},
    };
    for (const Case& c : cases) {
        InputState input;
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            // A case may expect more frames than it has writes for. The missing entries stand for
            // frames in which the driver wrote nothing.
            if (frame < c.betweenFrames.size()) c.betweenFrames[frame](input);
            input.BeginFrame();
            EXPECT_EQ(Describe(input), c.frames[frame]) << c.what << ", frame " << frame;
        }
    }
}

TEST(InputStateTest, TouchesReportPositionAndMovementSinceTheLastFrame) {
    InputState input;
    input.TouchDown(1, {100, 200});
    input.BeginFrame();
    // A new touch has no earlier position to measure from, so its first delta is zero rather than
    // (100, 200).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
    input.TouchMove(1, {130, 180});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).position, Vector2(130, 180));
    // The delta is new minus old position: 130 - 100 = 30 and 180 - 200 = -20.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(30, -20));
    // The next call logs on purpose, so console output is switched off first.
    Log::SetConsoleEnabled(false);
    EXPECT_EQ(input.GetTouch(3).phase, TouchPhase::Ended) << "an index past the count is logged, not read";
}

TEST(InputStateTest, KeysAreHeldPressedAndReleasedPerFrame) {
    InputState input;
    struct Frame {
        std::function<void(InputState&)> write;
        bool held, pressed, released;
    };
    const Frame frames[] = {
        {[](InputState& s) { s.KeyDown(Key::Space); }, true, true, false},
        {[](InputState& s) { s.KeyDown(Key::Space); }, true, false, false},  // repeats are not presses
        {[](InputState& s) { s.KeyUp(Key::Space); }, false, false, true},
        {[](InputState&) {}, false, false, false},
        {[](InputState& s) {  // down and up between two frames: one press, one release
             s.KeyDown(Key::Space);
             s.KeyUp(Key::Space);
         },
         false, true, true},
    };
    // One InputState runs through all the rows, so their order matters: the second KeyDown counts
    // as a repeat only because the row before left Space held.
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        frames[i].write(input);
        input.BeginFrame();
        EXPECT_EQ(input.GetKey(Key::Space), frames[i].held) << "frame " << i;
        EXPECT_EQ(input.GetKeyDown(Key::Space), frames[i].pressed) << "frame " << i;
        EXPECT_EQ(input.GetKeyUp(Key::Space), frames[i].released) << "frame " << i;
        EXPECT_FALSE(input.GetKey(Key::Return));
    }
    input.KeyDown(Key::Count);  // not a key
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Count));
}

// Reads the input during Update, as game code does.
class InputReader : public Component {
    SEASIDE_TYPE(InputReader, Component)

public:
    std::vector<std::string> seen;
    void Update() override {
        // One entry is added per Update, so the length of the list also tells how many frames ran.
        seen.push_back(std::to_string(Input::TouchCount()) + (Input::GetKeyDown(Key::Escape) ? " escape" : ""));
    }
};

class InputFrameTest : public test::WorldTest {};

TEST_F(InputFrameTest, WhatTheDriverWritesIsReadInTheNextFrameAndClearedWithTheWorld) {
    SceneManager::CreateScene("s");
    auto* reader = GameObject::Create("reader")->AddComponent<InputReader>();
    // This step already runs one Update with no input, which gives the leading "0" in the expected
    // list.
    Step();  // starts
    Input::State().TouchDown(1, {0, 0});
    Input::State().KeyDown(Key::Escape);
    Step();
    // Only the key is lifted. Finger 1 stays down, so the third entry still counts one touch,
    // while " escape" is gone because the press belonged to the frame before.
    Input::State().KeyUp(Key::Escape);
    Step();
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"0", "1 escape", "1"}));

    // Finger 1 is still down here, so the reset itself has to drop the touch. The reader is
    // created again because the world it lived in is replaced.
    Application::Reset();
    SceneManager::CreateScene("s");
    reader = GameObject::Create("reader")->AddComponent<InputReader>();
    Step(2);
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"0", "0"})) << "a fresh world has no touches";
}

TEST(KeyTest, ContentNamesKeys) {
    EXPECT_STREQ(KeyName(Key::Space), "Space");
    EXPECT_STREQ(KeyName(Key::F12), "F12");
    EXPECT_EQ(KeyName(Key::Count), nullptr);
    // A key is stored by its name, not its number, so renaming a key changes what saved content
    // has to say.
    EXPECT_EQ(FieldTraits<Key>::Write(Key::Alpha1), Json("Alpha1"));
}

}  // namespace

SEASIDE_REGISTER(InputReader) {}

}  // namespace seaside
