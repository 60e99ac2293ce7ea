// The chain check replays the chain against the level's unlock graph, the experience its rewards
// pay and the levels that reaches, and reports the first quest that cannot be finished.
#include <gtest/gtest.h>

#include "engine/content/content_validator.h"
#include "game/economy/xp_level_data.h"
#include "game/guidance/quests/quest_chain_check.h"
#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "quest_test_world.h"
#include "support/temp_folder.h"

namespace seaside::test {
namespace {

// Tests the chain check by two routes. The first calls FindQuestChainProblems on quests built in
// memory and on the small level described by World; Problems runs it and empties the chain for the
// next case. The second writes a whole content folder to disk and lets ValidateContent find the
// same kind of problem, which adds the file and pointer to the message. In both, the order of the
// quests matters: each one can use just what the earlier ones have built or paid for.
class QuestChainCheckTest : public QuestWorldTest {
protected:
    // Unlockables: "stall" by its spot; "pier" by level 2 (20 xp); "shed" by its spot, shown once
    // "stall" is built; "tower" by nothing.
    QuestChainWorld World() {
        QuestChainWorld world;
        // Building "stall" unlocks "spot_shed", which in turn shows the spot that builds "shed",
        // so that quest depends on "stall" through two steps.
        world.unlockables = {Unlockable("stall"), Unlockable("pier"), Unlockable("spot_shed", false, {{"stall"}}),
                             Unlockable("shed"), Unlockable("tower")};
        Registry::SetField(*_levels, "_xpResource", Ref<Resource>(_xp.get()));
        // The default first entry is the starting level; the second, at 20 xp, is the one that
        // unlocks "pier".
        LevelData second;
        second.XpThreshold = 20;
        second.UnlockableIds = {"pier"};
        Registry::SetField(*_levels, "_levels", std::vector<LevelData>{LevelData{}, second});
        world.levels = _levels.get();
        // Each spot pairs what it builds with the ids that must be unlocked before it is shown. An
        // empty list means shown from the start. "pier" and "tower" have no spot, so they need
        // another way in.
        world.spots = {{"stall", {}}, {"shed", {"spot_shed"}}};
        world.spotsKnown = true;
        return world;
    }
    std::vector<std::string> Problems() {
        // The world is built afresh for each call, but the quests come from the shared chain,
        // which is then cleared so that the indexes in the next case's messages start at 0 again.
        std::vector<std::string> problems = FindQuestChainProblems(_chain, World());
        _chain.clear();
        return problems;
    }

    // Owned by the fixture because the world keeps just a raw pointer to it, and the world
    // returned by World() outlives that function.
    std::unique_ptr<XPLevelData> _levels = std::make_unique<XPLevelData>();
};

TEST_F(QuestChainCheckTest, ReportsTheFirstQuestThatCannotBeFinished) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> chain;  // unlock id ("" for a collect quest), xp reward
        std::vector<std::string> problems;
    };
    // In the first case 10 + 10 xp reaches the 20 for level 2 just in time for "pier". The second
    // has 10 xp at that point, so q1 fails. In the third "shed" comes before the "stall" that
    // would show its spot. The fourth has one message although a quest follows the failed one.
    const Case cases[] = {
        {"every step reachable", {{"", 10}, {"stall", 10}, {"pier", 0}, {"shed", 0}}, {}},
        {"a level not reached yet", {{"stall", 10}, {"pier", 0}},
         {R"(quest "q1" at /_quests/1 cannot be finished: nothing unlocks "pier" by then: no unlock spot of the level unlocks it, and no level reached or dependency met by then does)"}},
        {"a spot not shown yet", {{"shed", 0}, {"stall", 0}},
         {R"(quest "q0" at /_quests/0 cannot be finished: the unlock spot for "shed" is not shown by then: it waits for "spot_shed")"}},
        {"nothing unlocks it", {{"stall", 0}, {"tower", 0}, {"", 0}},
         {R"(quest "q1" at /_quests/1 cannot be finished: nothing unlocks "tower" by then: no unlock spot of the level unlocks it, and no level reached or dependency met by then does)"}},
        {"an unknown id", {{"nowhere", 0}},
         {R"(quest "q0" at /_quests/0 cannot be finished: it builds "nowhere", which no unlockable database lists)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.chain.size(); ++i) {
            const std::string id = "q" + std::to_string(i);
            QuestBase& quest = c.chain[i].first.empty() ? static_cast<QuestBase&>(Collect(id, 1))
                                                        : static_cast<QuestBase&>(Build(id, c.chain[i].first));
            Reward(quest, *_xp, c.chain[i].second);
        }
        EXPECT_EQ(Problems(), c.problems);
    }
}

TEST_F(QuestChainCheckTest, RewardsInAListCountAndAnEmptyEntryIsReported) {
    auto& stall = Build("stall", "stall");
    auto list = std::make_unique<QuestClaimHandlerList>();
    // The handlers are held by unique_ptr and cannot be copied, so they are moved into the field
    // in place through its address.
    auto& handlers = *Registry::FieldAddress<std::vector<std::unique_ptr<IQuestClaimHandler>>>(*list, "_handlers");
    for (Resource* resource : {_money.get(), _xp.get()}) {
        auto handler = std::make_unique<QuestClaimResourceHandler>();
        Registry::SetField(*handler, "_resource", Ref<Resource>(resource));
        // Each handler pays 20, and the xp one comes second: those 20 xp reach level 2 and unlock
        // "pier". A check that read just the first entry of the list would see money alone and
        // report the "pier" quest.
        Registry::SetField(*handler, "_amount", 20);
        handlers.push_back(std::move(handler));
    }
    *Registry::FieldAddress<std::unique_ptr<IQuestClaimHandler>>(stall, "_claimHandler") = std::move(list);
    Build("pier", "pier");
    // This call also empties the chain, so the references to the first quest and its handlers must
    // not be used after it.
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    Build("stall", "stall");
    _chain.push_back(nullptr);
    EXPECT_EQ(Problems(), std::vector<std::string>{"the quest at /_quests/1 is empty: the chain would skip it"});
}

// Content validation runs the check on the scene's quest system: the problem is listed at that
// component's place in the scene file, with the quest's place in its list.
TEST(QuestChainContentCheckTest, ValidationListsTheUnfinishableQuestAtItsFileAndPointer) {
    TempFolder dir;
    auto write = [&](const std::string& path, const Json& json) {
        std::filesystem::create_directories(std::filesystem::path(dir.Path() + "/" + path).parent_path());
        std::ofstream(dir.Path() + "/" + path) << json.dump(1);
    };
    write("build.json", {{"scenes", {"scenes/level.json"}}});
    write("assets/xp.json", {{"type", "Resource"}, {"fields", {{"_id", "xp"}}}});
    // "spot_stall" is unlocked from the start, while "spot_shed" has neither a default nor a
    // dependency. That is what makes the second quest impossible and leaves the first one fine.
    write("assets/unlockables.json",
          {{"type", "UnlockableDatabase"},
           {"fields", {{"_unlockables", {{{"Id", "spot_stall"}, {"UnlockedByDefault", true}}, {{"Id", "stall"}},
                                         {{"Id", "spot_shed"}}, {{"Id", "shed"}}}}}}});
    // The id that shows a spot sits on the parent object and the id it builds on the child's
    // unlocker, so validation has to connect the two through the hierarchy.
    auto spot = [](const std::string& name, const std::string& shownBy, const std::string& unlocks) {
        return Json{{"name", name},
                    {"components", {{{"type", "UnlockableObject"}, {"fields", {{"_unlockableId", shownBy}}}}}},
                    {"children", {{{"name", "Spot"},
                                   {"components", {{{"type", "ResourceCollectorObjectUnlocker"},
                                                    {"fields", {{"_unlockableId", unlocks}}}}}}}}}};
    };
    auto build = [](const std::string& id) {
        return Json{{"type", "Quest_UnlockObject"}, {"fields", {{"_questId", "build_" + id}, {"_unlockableId", id}}}};
    };
    write("scenes/level.json",
          {{"objects",
            {spot("StallSpot", "spot_stall", "stall"), spot("ShedSpot", "spot_shed", "shed"),
             {{"name", "Quests"},
              {"components",
               {{{"type", "QuestSystem"}, {"fields", {{"_quests", {build("stall"), build("shed")}}}}}}}}}}});
    // Closed before and after, so that validation does not start on content opened earlier and
    // leaves none open for the next test.
    Content::Close();
    const std::vector<ContentError> errors = ValidateContent(dir.Path());
    ASSERT_EQ(errors.size(), 1u) << ContentErrors::Join(errors);
    // The place has two parts: the quest system is the first component of the third object, and
    // "build_shed" is the second entry in its quest list.
    EXPECT_EQ(errors[0].ToString(),
              R"(scenes/level.json:/objects/2/components/0: quest "build_shed" at /_quests/1 cannot be finished: )"
              R"(the unlock spot for "shed" is not shown by then: it waits for "spot_shed")");
    Content::Close();
}

}  // namespace
}  // namespace seaside::test
