// An attention target as content writes it: defaults for what is left out, references to the
// shown and marked objects resolved inside each placed copy, the pointer flags by name.
#include "game/guidance/attention/attention_target_data.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace seaside {

// Holds one target as a quest does.
class AtTargetHolder : public Component {
    // Works together with the registration below: content names this class by its type name, as
    // the prefabs in these tests do.
    SEASIDE_TYPE(AtTargetHolder, Component)

public:
    AttentionTargetData _target;
};

// The string is the key used in the prefab text and also part of the path in the error message, so
// renaming it means changing both.
SEASIDE_REGISTER(AtTargetHolder) { t.Field("_target", &AtTargetHolder::_target); }

namespace {

// The tests write a small content folder, open it and place prefabs from it. A prefab has to be
// written before the content is opened and read.
class AttentionTargetDataTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The build list and the scene it names are written together, so the folder is complete
        // when it is opened; the scene itself is empty.
        Write("build.json", R"({"scenes": ["scenes/start.json"]})");
        Write("scenes/start.json", R"({"objects": []})");
        SceneManager::CreateScene("goals");
    }
    void TearDown() override {
        // The world goes first and the content is closed after it; the temporary folder is a
        // member and so outlasts both.
        WorldTest::TearDown();
        Content::Close();
    }
    void Write(const std::string& name, const std::string& text) {
        // Makes the parent folder on demand, so a test can write "prefabs/goal.json" straight
        // away.
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before anything reads it.
        std::ofstream(folder / name) << text;
    }
    GameObject* Place(const std::string& prefab) {
        std::vector<ContentError> errors;
        // A failed open prints the collected errors with the expectation and does not stop the
        // test; the caller checks the returned object.
        EXPECT_TRUE(Content::Open(folder.Path(), errors)) << ContentErrors::Join(errors);
        return Content::InstantiatePrefab(prefab, nullptr, errors);
    }

    test::TempFolder folder;
};

TEST_F(AttentionTargetDataTest, ANewTargetShowsAndMarksWithTheDefaults) {
    const AttentionTargetData data;
    EXPECT_TRUE(data.HasCameraAttention);
    EXPECT_TRUE(data.HasPointerAttention);
    EXPECT_FALSE(data.CameraSettings.TargetTransform);
    EXPECT_EQ(data.CameraSettings.FollowOffset, Vector3(0, 10, -10));
    EXPECT_EQ(data.CameraSettings.TrackedObjectOffset, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(data.CameraSettings.AttentionTime, 2.0f);
    EXPECT_FALSE(data.PointerSettings.TargetTransform);
    EXPECT_EQ(data.PointerSettings.PointerOffset, Vector3(0, 2, 0));
    EXPECT_TRUE(data.PointerSettings.DrawArrow());
    EXPECT_TRUE(data.PointerSettings.DrawPath());
    EXPECT_TRUE(data.PointerSettings.Follow);
}

TEST_F(AttentionTargetDataTest, PointerFlagsSelectTheMarkers) {
    using Flags = AttentionPointerSettings::PointerFlags;
    // Both has to select the arrow and the stripe together, while each single flag must leave the
    // other marker out.
    const struct {
        Flags flags;
        bool arrow, path;
    } cases[] = {{Flags::Arrow, true, false}, {Flags::Path, false, true}, {Flags::Both, true, true}};
    for (const auto& c : cases) {
        AttentionPointerSettings settings;
        settings.Pointer = c.flags;
        EXPECT_EQ(settings.DrawArrow(), c.arrow) << static_cast<int>(c.flags);
        EXPECT_EQ(settings.DrawPath(), c.path) << static_cast<int>(c.flags);
    }
}

TEST_F(AttentionTargetDataTest, ReferencesResolveInsideEachPlacedCopy) {
    Write("prefabs/goal.json", R"({"root": {
        "name": "Goal",
        "components": [{"type": "AtTargetHolder", "fields": {"_target": {
            "HasPointerAttention": false,
            "CameraSettings": {"TargetTransform": "/Goal/Spot", "AttentionTime": 3.5},
            "PointerSettings": {"TargetTransform": "/Goal/Spot/Top", "Pointer": "Path", "Follow": false}
        }}}],
        "children": [{"name": "Spot", "children": [{"name": "Top"}]}]
    }})");
    GameObject* first = Place("prefabs/goal.json");
    // The content is already open from the first placement, so the second copy is made directly.
    GameObject* second = Content::InstantiatePrefab("prefabs/goal.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both copies hold children of the same names, so the path "/Goal/Spot" would fit either. Each
    // copy must get its own Spot; a lookup that found the same one for both would fail in one of
    // the two rounds.
    for (GameObject* copy : {first, second}) {
        const AttentionTargetData& data = copy->GetComponent<AtTargetHolder>()->_target;
        Transform* spot = copy->GetTransform().Find("Spot");
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(data.CameraSettings.TargetTransform.Get(), spot);
        EXPECT_EQ(data.PointerSettings.TargetTransform.Get(), spot->Find("Top"));
        EXPECT_FLOAT_EQ(data.CameraSettings.AttentionTime, 3.5f);
        // The prefab leaves this field out although it sets others in the same group, so the
        // default has to survive a partial entry. The same goes for HasCameraAttention.
        EXPECT_EQ(data.CameraSettings.FollowOffset, Vector3(0, 10, -10));
        EXPECT_TRUE(data.HasCameraAttention);
        EXPECT_FALSE(data.HasPointerAttention);
        EXPECT_FALSE(data.PointerSettings.DrawArrow());
        EXPECT_TRUE(data.PointerSettings.DrawPath());
        EXPECT_FALSE(data.PointerSettings.Follow);
    }
}

TEST_F(AttentionTargetDataTest, AWrongFlagNameIsReportedWithItsPointer) {
    Write("prefabs/goal.json", R"({"root": {"name": "Goal", "components": [{"type": "AtTargetHolder",
        "fields": {"_target": {"PointerSettings": {"Pointer": "Circle"}}}}]}})");
    std::vector<ContentError> errors;
    // Opening succeeds in spite of the bad flag; the error only comes up when the prefab is
    // placed, and no object is returned then.
    ASSERT_TRUE(Content::Open(folder.Path(), errors));
    EXPECT_EQ(Content::InstantiatePrefab("prefabs/goal.json", nullptr, errors), nullptr);
    EXPECT_EQ(ContentErrors::Join(errors),
              "prefabs/goal.json:/root/components/0/fields/_target/PointerSettings/Pointer: "
              "expected one of Arrow, Path, Both, found \"Circle\"\n");
}

}  // namespace
}  // namespace seaside
