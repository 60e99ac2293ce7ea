// The run's statistics observe the gameplay events: each observer counts what is raised while it
// lives, and leaves the hub as it found it.
#include "game/framework/gameplay_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apps/seaside/run_statistics.h"

namespace seaside {
namespace {

// Raises a fixed batch so that expected totals can be worked out per call: 45 collected, 10 spent,
// one named and one nameless fish, and 3 items delivered.
void RaiseOneOfEach() {
    GameplayEvents& events = GameplayEvents::Current();
    events.MoneyCollected.Raise(45);
    events.MoneySpent.Raise(10);
    events.SpotUnlocked.Raise("cooking_place");
    events.FishCaught.Raise("Mackerel");
    // An empty name is still counted: the summary lists it as "unknown", one for each batch.
    events.FishCaught.Raise("");
    events.ProductMade.Raise("CookingPlace");
    events.ProductShelved.Raise("Shelf");
    events.ProductSold.Raise("Shelf");
    events.AssistantDelivered.Raise("AssistantCarrier", 3);
    // A delivery of 0 leaves the sum alone: two batches give 3 + 0 + 3 + 0 = 6, so the summary
    // adds up items and not deliveries.
    events.AssistantDelivered.Raise("AssistantCarrier", 0);
    events.CustomerServed.Raise();
    events.CustomerPaid.Raise(10);
}

TEST(GameplayEventsTest, AnObserverCountsWhatIsRaisedWhileItLivesAndSaysSoInItsSummary) {
    const RunStatistics early;
    RaiseOneOfEach();
    // Created between the two batches, so it must miss the first: it reads 45 collected where the
    // early observer reads 90.
    const RunStatistics late;
    RaiseOneOfEach();

    // Unlocks are listed once per raise, repeats included, while fish and products are tallied
    // under their name.
    EXPECT_EQ(early.SummaryLines(), (std::vector<std::string>{
                                        "money collected: 90", "money spent: 20", "unlocks: cooking_place, cooking_place",
                                        "fish caught: Mackerel 2, unknown 2", "products made: CookingPlace 2",
                                        "items shelved: 2, sold from shelves: 2", "assistant deliveries: AssistantCarrier 6",
                                        "customers served: 2", "money paid: 20"}));
    EXPECT_EQ(late.SummaryLines(), (std::vector<std::string>{
                                       "money collected: 45", "money spent: 10", "unlocks: cooking_place",
                                       "fish caught: Mackerel 1, unknown 1", "products made: CookingPlace 1",
                                       "items shelved: 1, sold from shelves: 1", "assistant deliveries: AssistantCarrier 3",
                                       "customers served: 1", "money paid: 10"}));
}

TEST(GameplayEventsTest, NothingCountedReadsAsNoneAndAGoneObserverLeavesNoSubscriber) {
    GameplayEvents& events = GameplayEvents::Current();
    // Taken before the observer exists, so the later comparison holds even if something else is
    // subscribed already.
    const std::size_t before = events.FishCaught.Count() + events.CustomerPaid.Count() + events.AssistantDelivered.Count();
    // The optional lets the test end the observer's life in mid-test, with the hub still there to
    // be asked.
    std::optional<RunStatistics> statistics(std::in_place);
    EXPECT_EQ(statistics->SummaryLines(),
              (std::vector<std::string>{"money collected: 0", "money spent: 0", "unlocks: none", "fish caught: none",
                                        "products made: none", "items shelved: 0, sold from shelves: 0",
                                        "assistant deliveries: none", "customers served: 0", "money paid: 0"}));
    statistics.reset();
    EXPECT_EQ(events.FishCaught.Count() + events.CustomerPaid.Count() + events.AssistantDelivered.Count(), before);
    RaiseOneOfEach();  // reaches nobody that is gone
}

}  // namespace
}  // namespace seaside
