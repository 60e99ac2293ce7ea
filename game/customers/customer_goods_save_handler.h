#pragma once
// CustomerGoodsSaveHandler: keeps across a quit the products that customers took from a shelf and
// have not paid for yet (at the shelf with an order, in the cash desk's queue). A quit sends every
// customer away; what they held unpaid goes back onto the shelf it came from at the next launch, so
// nothing made is lost and nothing is paid twice. What a customer holds after paying leaves with
// them (it is sold). Content need not place it: the gameplay scene's SceneObjectsDataLoader adds one.
//
// Saved under "customerGoods" by the path of the shelf's stack, as runs of kinds, as fish stacks are:
//
//   "customerGoods": {"/Level/ShelfFriedFish/Stack": [{"kind": "assets/fishing/kinds/fried_fish.json", "count": 2}]}
//
// The goods wait until the next customer heads for their shelf; then they are put on top of its stack, fresh from the fish pool (a shelf may then hold more than its capacity until
// customers take from it). Until then they stay in the record as they were, so a launch that plays
// a few frames leaves the save as it found it. An entry whose shelf the scene no longer has, or a
// kind content no longer has, is left out (logged, the file as it was kept aside). Saves without
// the member (older ones) bring nothing back, as before.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/stations/fish_stacks_save_handler.h"

namespace seaside {

class Shelf;
class CustomerSpawner;

class CustomerGoodsSaveHandler : public Component {
    SEASIDE_TYPE(CustomerGoodsSaveHandler, Component)

public:
    static constexpr const char* SaveKey = "customerGoods";

    void Start() override;
    void OnDestroy() override;

    void Save();

private:
    void Restore();
    void PutBackAt(Shelf* shelf);
    // Fills _scratch with the goods still waiting and what the customers hold unpaid now.
    void Gather();

    SavedFishStacks _record;   // what the document holds under SaveKey
    SavedFishStacks _waiting;  // saved goods not yet back on their shelf, by shelf stack path
    // Gathered at each save into kept storage: the runs of each shelf path and how many are in use.
    struct Gathered {
        std::vector<SavedFishRun> runs;
        std::size_t used = 0;
    };
    std::map<std::string, Gathered, std::less<>> _gathered;
    bool GatheredIsRecord() const;
    const std::string& PathOfShelf(const GameObject& shelf);
    std::vector<Ref<CustomerSpawner>> _spawners;                       // whose customers may hold goods
    std::vector<std::pair<Ref<GameObject>, std::string>> _shelfPaths;  // worked out once per shelf
    bool _subscribed = false;
};

}  // namespace seaside
