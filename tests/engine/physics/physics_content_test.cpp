// Broken physics content is refused before anything runs: the problem is reported with its file and
// JSON pointer, and the run ends with the content exit code.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/seaside/headless_runner.h"
#include "engine/content/content_fixture.h"
#include "engine/content/content_validator.h"

namespace seaside {
namespace {

// The list position is the layer number, so Player is layer 8. %SECOND% becomes the other half of
// the ignored pair: Default is in the list, Water is not.
constexpr const char* Settings = R"({"type": "PhysicsSettings", "fields": {
  "_layerNames": ["Default", "", "", "", "", "", "", "", "Player"],
  "_ignoredLayerPairs": [{"First": "Player", "Second": "%SECOND%"}]}})";

// %COLLIDER% has no quotes because a whole JSON object replaces it. Wall is the second object and
// the collider its first component, hence /objects/1/components/0 in the expected reports.
constexpr const char* Level = R"({"objects": [
  {"name": "Physics", "components": [{"type": "PhysicsSetup", "fields": {"_settings": "asset:assets/physics.json"}}]},
  {"name": "Wall", "components": [%COLLIDER%]}
]})";

// Works on a copy, so the template stays intact, and replaces the first occurrence. The key must
// be present: otherwise find returns npos and replace throws std::out_of_range.
std::string With(std::string text, const std::string& key, const std::string& value) {
    return text.replace(text.find(key), key.size(), value);
}

class PhysicsContentTest : public test::ContentTest {};

TEST_F(PhysicsContentTest, BrokenCollidersAndLayerNamesEndTheRunWithTheContentExitCode) {
    struct Case {
        const char* name;
        std::string collider;
        std::string second;
        std::string expected;  // the report line; empty: the content is fine
    };
    // Each broken case spoils either the collider or the layer name, never both, so its report has
    // one cause. A bad value is reported at the component, a wrong JSON type at the field itself.
    const Case cases[] = {
        {"valid", R"({"type": "BoxCollider", "fields": {"_size": [1, 2, 3]}})", "Default", ""},
        {"negative box size", R"({"type": "BoxCollider", "fields": {"_size": [1, -2, 3]}})", "Default",
         "scenes/level.json:/objects/1/components/0: BoxCollider _size must not be negative, found [1, -2, "
         "3]"},
        {"negative radius", R"({"type": "SphereCollider", "fields": {"_radius": -0.5}})", "Default",
         "scenes/level.json:/objects/1/components/0: SphereCollider _radius must not be negative, found "
         "-0.5"},
        {"size of the wrong type", R"({"type": "CapsuleCollider", "fields": {"_height": "tall"}})", "Default",
         "scenes/level.json:/objects/1/components/0/fields/_height: expected number, found string"},
        {"unknown layer name", R"({"type": "BoxCollider"})", "Water",
         "assets/physics.json:: unknown layer name \"Water\" at /fields/_ignoredLayerPairs/0/Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempContent content;
        content.Write("build.json", R"({"scenes": ["scenes/level.json"]})");
        content.Write("scenes/level.json", With(Level, "%COLLIDER%", c.collider));
        content.Write("assets/physics.json", With(Settings, "%SECOND%", c.second));
        test::TempContent data;
        app::Options options;
        // The frame limit lets the valid case end by itself.
        options.frames = 2;
        options.contentDirectory = content.Dir();
        options.dataDirectory = data.Dir();
        std::ostringstream out, err;
        const int code = app::RunHeadless(options, out, err);
        // Application state outlives the run, so it is dropped before the next case; the exit code
        // and output are already held in locals.
        Application::Reset();
        if (c.expected.empty()) {
            EXPECT_EQ(code, 0) << err.str();
            continue;
        }
        EXPECT_EQ(code, 3);
        // The added newline pins the end of the report line: "-0.5" would not match a line ending
        // in "-0.55". Other lines may surround it.
        EXPECT_NE(err.str().find(c.expected + "\n"), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace seaside
