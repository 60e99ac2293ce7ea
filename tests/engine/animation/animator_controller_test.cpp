// Content checks of animator controllers: each problem named with its file and JSON pointer.
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/core/log.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks one broken controller in the nav test content along two separate paths. The first
// validates the folder without loading it and compares the complete list of errors for one file.
// The second opens the content, loads the same controller and looks for its problem in the log.
std::string NavContent() {
    return std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav";
}

// Validates the whole folder on each call and keeps the order in which the errors were reported. A
// file name that matches nothing also gives an empty list.
std::vector<std::string> ErrorsOf(const std::string& file) {
    std::vector<std::string> lines;
    for (const ContentError& e : ValidateContent(NavContent()))
        if (e.file == file) lines.push_back(e.ToString());
    return lines;
}

TEST(AnimatorControllerContentTest, EveryProblemIsReportedAtItsPointer) {
    const std::string f = "assets/broken_controller.json:: ";
    // Comparing whole vectors pins the number and order of the errors as well as their text, so an
    // additional report fails too.
    EXPECT_EQ(ErrorsOf("assets/broken_controller.json"),
              (std::vector<std::string>{
                  f + "parameter \"Speed\" is declared twice at /_parameters/1/name",
                  f + "a state's length must be positive at /_layers/0/states/0/length",
                  f + "an event's normalised time must lie in 0 … 1 at /_layers/0/states/0/events/0/time",
                  f + "unknown state \"Walk\" at /_layers/0/states/0/transitions/0/to",
                  f + "the controller has no parameter \"Sped\" at "
                      "/_layers/0/states/0/transitions/0/conditions/0/parameter",
                  f + "the condition If does not apply to the Float parameter \"Speed\" at "
                      "/_layers/0/states/0/transitions/1/conditions/0/mode",
                  f + "unknown state \"Run\" at /_layers/0/defaultState",
              }));
    EXPECT_TRUE(ErrorsOf("assets/walk_controller.json").empty());
}

TEST(AnimatorControllerContentTest, LoadingABrokenControllerLogsItsProblems) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    std::vector<ContentError> errors;
    // Open succeeds despite the broken controller in the folder; Load then still returns an object
    // and logs the problems.
    ASSERT_TRUE(Content::Open(NavContent(), errors));
    auto* controller = Content::Load<AnimatorController>("assets/broken_controller.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "assets/broken_controller.json: unknown state \"Run\" at /_layers/0/defaultState"));
    // Speed is declared twice in this file, yet it can be looked up, and the type has to match as
    // well as the name.
    EXPECT_TRUE(controller->HasParameter("Speed", AnimatorParameterType::Float));
    EXPECT_FALSE(controller->HasParameter("Speed", AnimatorParameterType::Int));
    Content::Close();
}

}  // namespace
}  // namespace seaside
