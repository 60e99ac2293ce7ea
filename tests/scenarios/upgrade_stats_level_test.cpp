// Every stat the upgrade place sells reaches what it names, on the real level: a level bought
// through the menu's button makes the player walk faster, and the carrier hired afterwards walks
// and carries by the upgraded values. A copy of the level in which one reader holds an inline value
// instead is refused by the content check with the selling group's file and pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/seaside/command_line.h"
#include "engine/content/content.h"
#include "engine/io/json.h"
#include "engine/ui/text.h"
#include "game/characters/character_controller_destination.h"
#include "game/fishing/fish_stacks.h"
#include "game/guidance/quests/quest_system.h"
#include "game/guidance/quests/saved_counter_quest_base.h"
#include "game/economy/fast_upgrade_place_listener.h"
#include "game/framework/resource.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

class UpgradeStatsLevelTest : public test::PropsLevelTest {
protected:
    // The upgrade place opens once the first earning chain stands.
    std::vector<std::string> UnlockedAtStart() const override { return {"cooking_place", "shelf_fried_fish"}; }
    void SetUp() override {
        PropsLevelTest::SetUp();
        if (HasFatalFailure()) return;
        place = At<FastUpgradePlaceListener>("Level/UpgradePlace");
        money = Content::Load<Resource>("assets/economy/money.json");
        ASSERT_TRUE(place && money);
    }

    void WalkIntoThePlace() {
        ASSERT_TRUE(WalkTo({-12, 0, -6}, 0.5f));
        ASSERT_TRUE(WalkTo(Centre(), 0.3f, [&] { return place->Player() != nullptr; }));
        StepSeconds(0.5f);
        ASSERT_TRUE(place->PlayerCentered());
    }
    Vector3 Centre() const { return Object("Level/UpgradePlace/Centre")->GetTransform().Position(); }

    // Presses the Buy button of the row with this label.
    void Buy(const std::string& label) {
        for (const Transform* row : Object("UpgradeMenu/Rows")->GetTransform().Children()) {
            const Transform* text = row->Find("Label");
            if (!text || text->GetGameObject().GetComponent<Text>()->GetText() != label) continue;
            auto* button = row->Find("Buy")->GetGameObject().GetComponent<Button>();
            ASSERT_TRUE(ClickButton(*button)) << label;
            return;
        }
        FAIL() << "no row " << label;
    }

    // The ground distance the player covers in one second of the stick held fully east.
    float MetresInASecond() {
        const Vector3 from = PlayerFeet();
        HoldStick({1, 0});
        StepSeconds(1.0f);
        ReleaseStick();
        Step();
        const Vector3 to = PlayerFeet();
        return glm::length(Vector2{to.x - from.x, to.z - from.z});
    }

    FastUpgradePlaceListener* place = nullptr;
    Resource* money = nullptr;
};

TEST_F(UpgradeStatsLevelTest, MoveSpeedBoughtAtThePlaceMakesThePlayerWalkFaster) {
    WalkIntoThePlace();
    ASSERT_TRUE(WalkTo({-12, 0, 0}, 0.5f));  // out of the place, room to walk east
    const float before = MetresInASecond();
    money->SetAmount(1000);
    WalkIntoThePlace();
    Buy("Move Speed");
    ASSERT_TRUE(WalkTo({-12, 0, 0}, 0.5f));
    const float after = MetresInASecond();
    EXPECT_NEAR(after / before, 5.5f / 5.0f, 0.03f) << before << " then " << after << " metres in a second";
}

TEST_F(UpgradeStatsLevelTest, ACarrierHiredAfterItsUpgradesWalksAndCarriesByThem) {
    money->SetAmount(1000);
    WalkIntoThePlace();
    Buy("Assistant Speed");
    Buy("Assistant Capacity");
    RestartWithUnlocked({"assistant_carrier"});
    GameObject* carrier = Object("Level/AssistantCarrier");
    ASSERT_NE(carrier, nullptr);
    ASSERT_TRUE(carrier->ActiveInHierarchy()) << "hired";
    EXPECT_FLOAT_EQ(carrier->GetComponent<CharacterControllerDestination>()->BaseMoveSpeed(), 3.5f);
    EXPECT_EQ(carrier->GetTransform().Find("Carry")->GetGameObject().GetComponent<FishStack>()->Capacity().Value(), 8);
}

// Spending at the upgrade place leaves the quest about paying for the cooking place where it was.
TEST_F(UpgradeStatsLevelTest, AnUpgradeBoughtDoesNotCountAsPayingForTheCookingPlace) {
    StepSeconds(1.1f);
    ASSERT_TRUE(WalkTo({-6, 0, -2}, 0.3f));  // the cash desk's starting pile
    StepSeconds(1.5f);
    const QuestBase* quest = QuestSystem::Instance()->CurrentQuest();
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->QuestId(), "pay_cooking_place");
    ASSERT_GE(money->Amount(), 120);
    WalkIntoThePlace();
    Buy("Move Speed");
    EXPECT_EQ(QuestSystem::Instance()->CurrentQuest(), quest);
    EXPECT_EQ(dynamic_cast<const SavedCounterQuestBase*>(quest)->Count(), 0);
}

// Each reader of a sold stat, given an inline value in a copy of the level (in every file that
// reads it: `alsoIn` names the other prefabs with the same reader).
struct InlineReader {
    const char* file;
    const char* object;  // a root object of the file, or "" for a prefab's root
    const char* component;
    const char* field;
    const char* stat;
    const char* group;
    std::vector<const char*> alsoIn = {};  // the other files with the same reader
};

class UnreadStatCheckTest : public ::testing::TestWithParam<InlineReader> {};

Json* FindComponent(Json& object, const std::string& type) {
    for (Json& component : object["components"])
        if (component["type"] == type) return &component;
    for (Json& child : object["children"])
        if (Json* found = FindComponent(child, type)) return found;
    return nullptr;
}

TEST_P(UnreadStatCheckTest, IsAContentErrorAtTheGroupsPointer) {
    const InlineReader& reader = GetParam();
    test::TempFolder temp;
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    std::vector<const char*> files{reader.file};
    files.insert(files.end(), reader.alsoIn.begin(), reader.alsoIn.end());
    for (const char* file : files) {
        const std::string path = (content / file).string();
        Json document = Json::parse(test::ReadBytes(path));
        Json* owner = nullptr;
        if (std::string(reader.object).empty()) {
            owner = &document["root"];
        } else {
            for (Json& object : document["objects"])
                if (object["name"] == reader.object) owner = &object;
        }
        ASSERT_NE(owner, nullptr) << file;
        Json* component = FindComponent(*owner, reader.component);
        ASSERT_NE(component, nullptr) << file;
        (*component)["fields"][reader.field] = Json{{"useValue", true}, {"_value", 3}};
        test::WriteBytes(path, document.dump(2));
    }

    const test::RunResult run = test::RunSeaside({"--check", "--content", content.string()});
    EXPECT_EQ(run.exitCode, app::ExitContent);
    EXPECT_NE(run.out.find(std::string("stat \"") + reader.stat + "\" sold by " + reader.group +
                           " is read by no component of the level") +
                  run.err.find(std::string("stat \"") + reader.stat + "\" sold by " + reader.group +
                               " is read by no component of the level"),
              2 * std::string::npos)
        << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, UnreadStatCheckTest,
    ::testing::Values(
        InlineReader{"scenes/gameplay.json", "Player", "CharacterControllerDirection", "_baseMoveSpeed", "move_speed",
                     "assets/economy/float_stat_upgrades.json at /_upgrades/0/_stat"},
        InlineReader{"prefabs/stations/player_carry.json", "", "ShiftedFishStack", "_capacity", "carry_capacity",
                     "assets/economy/int_stat_upgrades.json at /_upgrades/0/_stat"},
        InlineReader{"prefabs/assistants/assistant_carrier.json", "", "FishStack", "_capacity", "assistant_capacity",
                     "assets/economy/int_stat_upgrades.json at /_upgrades/1/_stat",
                     {"prefabs/assistants/assistant_canned_carrier.json", "prefabs/assistants/assistant_raw_fish_giver.json",
                      "prefabs/assistants/assistant_canned_fish_storer.json"}}));

}  // namespace
}  // namespace seaside
