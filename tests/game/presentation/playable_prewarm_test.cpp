// A playable pool made ready from content: its Prewarm copies wait idle from the start, are taken
// in the order they were made, and play without the pool growing; bad counts are content errors.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/content_check.h"
#include "presentation_fixture.h"

namespace seaside {
namespace {

using PlayablePrewarmTest = test::PresentationTest;

TEST_F(PlayablePrewarmTest, PrewarmedCopiesWaitIdleAndServeThePeakWithoutGrowing) {
    CreateManager({{"puff", ParticlesTemplate("Puff"), 0, 10, "", 3}});
    PlayableObjectPool* pool = PlayableManager::GetPool("puff");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountAll(), 3u);
    EXPECT_EQ(pool->CountInactive(), 3u);

    std::vector<PlayablePooledObject*> played;
    for (int i = 0; i < 3; ++i) played.push_back(pool->PlayAtPosition({0, 0, static_cast<float>(i)}));
    EXPECT_EQ(pool->CountAll(), 3u) << "the peak is served by the copies made in advance";
    for (PlayablePooledObject* object : played) {
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->GetGameObject().ActiveSelf());
    }
    // Made in advance, taken as copies made on demand would be: the first made plays first.
    EXPECT_LT(played[0]->CreationSequence(), played[1]->CreationSequence());
    EXPECT_LT(played[1]->CreationSequence(), played[2]->CreationSequence());
    StepSeconds(1.1f);
    EXPECT_EQ(pool->CountInactive(), 3u);
}

TEST_F(PlayablePrewarmTest, APrewarmOutsideZeroToMaxSizeIsAContentError) {
    struct Case {
        int prewarm;
        bool error;
    };
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{4, false}, Case{5, true}}) {
        PlayablePooledObjectDatabase database;
        database.SetEntries({{"puff", {}, 0, 4, "prefabs/effects/puff.json", c.prewarm}});
        std::vector<ContentError> sink;
        ContentCheckReport report(sink, {"assets/effects/playables.json", ""});
        database.CheckContent(report);
        EXPECT_EQ(report.ErrorCount() > 0, c.error) << "Prewarm " << c.prewarm;
    }
}

}  // namespace
}  // namespace seaside
