// Look-ups by id: a string asked again is answered from the remembered look-up only while it still
// names the same object; a string changed in place, an unknown id or a new build is looked up anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/unlockable_graph.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class UnlockableGraphLookupTest : public test::WorldTest {
protected:
    void Build(const std::vector<std::string>& ids) {
        entries.clear();
        for (const std::string& id : ids) entries.push_back({id, false, {}});
        graph.Build(entries, [](const UnlockableDataObject&) { return false; });
    }
    const std::string* FoundId(const std::string& id) const {
        const UnlockableLiveObject* found = graph.Find(id);
        return found ? &found->Id() : nullptr;
    }

    std::vector<UnlockableDataObject> entries;
    UnlockableGraph graph;
};

TEST_F(UnlockableGraphLookupTest, AStringChangedInPlaceFindsWhatItNamesNow) {
    Build({"shelf", "stall", "dock"});
    std::string asked = "shelf";
    ASSERT_TRUE(FoundId(asked));
    EXPECT_EQ(*FoundId(asked), "shelf");
    EXPECT_EQ(*FoundId(asked), "shelf") << "asked again";
    asked = "stall";  // the same storage (a short string), another id
    ASSERT_TRUE(FoundId(asked));
    EXPECT_EQ(*FoundId(asked), "stall");
    asked = "stal";
    EXPECT_EQ(FoundId(asked), nullptr);
    asked = "dock";
    ASSERT_TRUE(FoundId(asked));
    EXPECT_EQ(*FoundId(asked), "dock");
}

TEST_F(UnlockableGraphLookupTest, ANewBuildForgetsTheLookUpsOfTheOldOne) {
    Build({"shelf", "stall"});
    const std::string asked = "stall";
    ASSERT_TRUE(FoundId(asked));
    Build({"dock"});
    EXPECT_EQ(FoundId(asked), nullptr);
    Build({"stall", "shelf"});
    ASSERT_TRUE(FoundId(asked));
    EXPECT_EQ(*FoundId(asked), "stall");
    EXPECT_EQ(graph.Find(asked), &graph.LiveObjects()[0]);
}

}  // namespace
}  // namespace seaside
