#pragma once
// GameplayEvents: what gameplay tells whoever keeps the run's statistics (the runner's
// RunStatistics, the viewer, the benchmarks, tests). The raisers are created and recycled at run
// time (pooled fish, spawned customers, hired assistants, stations and spots unlocked later), so
// an observer cannot subscribe to each of them: they raise here, after the change they report.
//
// World state: one hub per process for now; it moves into the world with the rest of the game's
// state. Gameplay only raises; nothing in game/ subscribes, so the game plays the same with or
// without observers. Raising allocates nothing; handlers run in subscription order, and the raises
// come in the frame's own order, so a seeded run reports the same sequence every time.
#include <string>

#include "engine/core/event.h"

namespace seaside {

struct GameplayEvents {
    static GameplayEvents& Current();

    Event<const std::string&> FishCaught;     // the kind's name, "" for a fish without one; once per life
    Event<int> MoneyCollected;                // the sum of a pile of banknotes the player picked up
    Event<int> MoneySpent;                    // a banknote's value paid in at a spot
    Event<const std::string&> SpotUnlocked;   // the unlockable id a paid spot unlocked
    Event<const std::string&> ProductMade;    // the object name of the processing station
    Event<const std::string&> ProductShelved; // the object name of the shelf
    Event<const std::string&> ProductSold;    // the shelf that handed a product to a customer
    Event<> CustomerServed;                   // a customer left the shop after paying
    Event<int> CustomerPaid;                  // a banknote's value dropped at the cash desk
    Event<const std::string&, int> AssistantDelivered;  // the assistant's object name, products (> 0)
};

}  // namespace seaside
