#pragma once
// FishStacksSaveHandler: keeps what the level's fish stacks hold across a quit: the player's and
// the assistants' carry stacks, the boat's hold, the coast, every station's input and output and
// the shelves. Content need not place it: the gameplay scene's SceneObjectsDataLoader adds one.
//
// Every fish stack of the scene as it was built is saved under "fishStacks" by the path of its
// object, as runs of kinds (a kind by its content path), bottom first:
//
//   "fishStacks": {"/Level/Coast/Stack": [{"kind": "assets/fishing/kinds/mackerel.json", "count": 3}]}
//
// A product that a station is converting counts as the top of that station's input. Stacks made
// later (customers' hands) are not saved: what a customer holds leaves with the customer.
//
// At first frame every stack gets its objects back at once, fresh from the fish pool; a boat's catch
// lands on the coast stack its BoatStackDropper unloads to, as when the driver gets out (nobody is
// aboard after a launch). The pool's
// _maxSize bounds how many objects are made in all; what a save holds beyond that stays in the save
// as counts, written back after the stack's own objects. An entry of a stack that the scene no
// longer has is kept as it is; a run of a kind that content no longer has is left out (logged, and
// the file as it was is kept aside).
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/json.h"
#include "game/carry/object_stack_base.h"
#include "game/fishing/fish_object.h"

namespace seaside {

class Transform;

// So many objects of one kind, one on top of the other.
struct SavedFishRun {
    std::string kind;
    int count = 0;
    bool operator==(const SavedFishRun&) const = default;
    SEASIDE_JSON_RECORD(SavedFishRun, kind, count)
};
using SavedFishStacks = std::map<std::string, std::vector<SavedFishRun>>;

class FishStacksSaveHandler : public Component {
    SEASIDE_TYPE(FishStacksSaveHandler, Component)

public:
    static constexpr const char* SaveKey = "fishStacks";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Save();

    // "/Level/Coast/Stack": the names from the scene's root down to the object.
    static std::string PathOf(const GameObject& object);
    // Adds count objects of kind onto the first `used` runs of a reused list (joining the top run when
    // it is of that kind), writing into the runs it already has: no allocation once warm.
    static void AppendRunInPlace(std::vector<SavedFishRun>& runs, std::size_t& used, const std::string& kind,
                                 int count);

private:
    struct Kept {
        std::string path;
        Ref<ObjectStackBase<FishObject>> stack;
        Ref<Transform> tradePoint;  // where the station feeding from this stack converts, or none
        std::vector<SavedFishRun> beyond;  // saved objects the bound left in the save
    };

    void Restore();
    // Adds count objects of kind on top of runs (joining the top run when it is of that kind).
    static void AppendRun(std::vector<SavedFishRun>& runs, const std::string& kind, int count);
    // Fills _scratch with what the kept stack holds now.
    void Gather(const Kept& kept);

    std::vector<Kept> _stacks;
    SavedFishStacks _record;                // the last record put
    std::vector<SavedFishRun> _scratch;     // one stack's runs, gathered in place at each save
    bool _recordUploaded = false;           // the document holds _record
    bool _subscribed = false;
};

}  // namespace seaside
