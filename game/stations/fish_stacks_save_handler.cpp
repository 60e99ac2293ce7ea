/*
 * Saves and restores the contents of the scene's fish stacks as runs of equal kinds, keyed by
 * object path. Awake lists the stacks and must come first, since both Restore and Save walk that
 * list. Start loads _record and refills the stacks from the pool, leaving what the pool's limit
 * excludes in each stack's beyond list. Save then gathers each stack into the shared _scratch,
 * compares it with _record and uploads the whole record if anything differs.
 */
#include "game/stations/fish_stacks_save_handler.h"

#include <algorithm>
#include <climits>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "game/fishing/boat/boat_stack_dropper.h"
#include "game/persistence/save_manager.h"
#include "game/stations/processing_station.h"
#include "game/stations/station_receiver.h"

namespace seaside {

namespace {

// The product a station is converting: the fish object resting under its trade point.
FishObject* ProductAt(const Transform* tradePoint) {
    if (!tradePoint) return nullptr;
    // Children without a FishObject or without a kind are passed over; Gather relies on this when
    // it reads the product's Type() unchecked.
    for (const Transform* child : tradePoint->Children())
        if (auto* product = child->GetGameObject().GetComponent<FishObject>(); product && product->Type())
            return product;
    return nullptr;
}

// The kinds content has loaded, by content path: the only kinds a save may name.
std::map<std::string, FishType*, std::less<>> LoadedKinds() {
    std::map<std::string, FishType*, std::less<>> kinds;
    if (!Content::IsOpen()) return kinds;
    for (Asset* asset : Content::Assets().Loaded())
        if (auto* kind = dynamic_cast<FishType*>(asset); kind && !kind->ContentPath().empty())
            kinds.emplace(kind->ContentPath(), kind);
    return kinds;
}

// Where a stack's saved objects come back: a boat's catch lands on its coast stack, as it does when
// the driver gets out (after a launch nobody is aboard).
std::map<const ObjectStackBase<FishObject>*, ObjectStackBase<FishObject>*> UnloadTargets() {
    std::map<const ObjectStackBase<FishObject>*, ObjectStackBase<FishObject>*> targets;
    for (BoatStackDropper* dropper : FindObjectsOfType<BoatStackDropper>(/*includeInactive=*/true)) {
        // The two fields are read by their registered names. If a name stops matching, the boat
        // gets no target and its catch comes back onto the boat itself.
        Ref<FishStack_Multi> boat, coast;
        if (Registry::GetField(*dropper, "_boatStack", boat) && Registry::GetField(*dropper, "_coastStack", coast) &&
            boat && coast)
            targets[boat.Get()] = coast.Get();
    }
    return targets;
}

void ReportDropped(const std::string& what) {
    detail::JsonReadScope::CountProblem();  // the file as it was is kept aside before the next write
    VeltoLogger::Warning(std::string("saved entry \"") + FishStacksSaveHandler::SaveKey + "\": " + what);
}

}  // namespace

// The path is the save key, so renaming or reparenting any object along it separates the stack
// from what was saved under the old path.
std::string FishStacksSaveHandler::PathOf(const GameObject& object) {
    std::vector<const Transform*> chain;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->GetGameObject().Name();
    return path;
}

// The stacks are those of the scene as built, before anything is spawned into it.
void FishStacksSaveHandler::Awake() {
    // Built before the stacks are listed, so that each input stack can be paired with the trade
    // point where its current product rests.
    std::map<const ObjectStackBase<FishObject>*, Transform*> tradePoints;
    for (ProcessingStation* station : FindObjectsOfType<ProcessingStation>(/*includeInactive=*/true))
        if (StationReceiver* receiver = station->Receiver(); receiver && receiver->Stack())
            tradePoints[receiver->Stack()] = station->TradePoint();
    for (ObjectStackBase<FishObject>* stack : FindObjectsOfType<ObjectStackBase<FishObject>>(true)) {
        if (stack->GetGameObject().IsPersistent()) continue;
        std::string path = PathOf(stack->GetGameObject());
        // Two stacks with one path would share one entry of _record and overwrite each other's
        // runs at every save.
        if (std::any_of(_stacks.begin(), _stacks.end(), [&](const Kept& k) { return k.path == path; })) {
            VeltoLogger::Warning("FishStacksSaveHandler: two fish stacks at " + path + "; only the first is saved", this);
            continue;
        }
        const auto point = tradePoints.find(stack);
        _stacks.push_back(Kept{std::move(path), stack, point == tradePoints.end() ? nullptr : point->second, {}});
    }
}

void FishStacksSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &FishStacksSaveHandler::Save);
    _subscribed = true;
    Restore();
}

void FishStacksSaveHandler::OnDestroy() {
    // The flag covers a component destroyed before its Start ran.
    if (_subscribed) SaveManager::OnUpload.Unsubscribe(this, &FishStacksSaveHandler::Save);
    _subscribed = false;
}

void FishStacksSaveHandler::Restore() {
    // This fills the whole record, including entries that match no listed stack; nothing below
    // erases them, so later uploads carry them along.
    if (!SaveManager::TryDownload(SaveKey, _record)) return;
    GlobalObjectPool<FishObject>* pool = GlobalObjectPool<FishObject>::GetPool();
    if (!pool) VeltoLogger::Error("FishStacksSaveHandler: no fish pool; the saved fish stay in the save", this);
    // One budget shared by all stacks in list order. Without a pool it is 0, so every run of a
    // known kind goes to beyond uncreated.
    int budget = pool ? pool->MaxSize() : 0;
    const auto kinds = LoadedKinds();
    const auto unloadTargets = UnloadTargets();
    for (Kept& kept : _stacks) {
        const auto saved = _record.find(kept.path);
        if (saved == _record.end()) continue;
        std::vector<FishObject*> objects;
        for (const SavedFishRun& run : saved->second) {
            const auto kind = kinds.find(run.kind);
            if (kind == kinds.end()) {
                ReportDropped(kept.path + ": " + std::to_string(run.count) + " of \"" + run.kind +
                              "\", which is no kind of this content; they are left out");
                continue;
            }
            if (run.count < 0) {
                ReportDropped(kept.path + ": a count of " + std::to_string(run.count) + " is left out");
                continue;
            }
            // With a budget of 5 and a run of 8, 5 are made and 3 go to beyond; the budget is then
            // 0 and later runs are kept as counts only.
            const int made = pool ? std::min(run.count, budget) : 0;
            for (int i = 0; i < made; ++i) {
                FishObject* fish = pool->GetObject();
                if (!fish) break;
                fish->SetType(kind->second);
                objects.push_back(fish);
            }
            budget -= made;
            AppendRun(kept.beyond, run.kind, run.count - made);
        }
        if (!kept.beyond.empty())
            VeltoLogger::Warning("FishStacksSaveHandler: " + kept.path + " was saved with more fish than the fish " +
                                 "pool's _maxSize; the rest stays in the save", this);
        ObjectStackBase<FishObject>* stack = kept.stack.Get();
        // Redirected only after beyond is filled, so the boat's surplus stays under the boat's own
        // path while its objects go to the coast.
        if (const auto unload = unloadTargets.find(stack); unload != unloadTargets.end()) stack = unload->second;
        if (stack) stack->InitializeWithObjects(objects);
    }
}

void FishStacksSaveHandler::AppendRun(std::vector<SavedFishRun>& runs, const std::string& kind, int count) {
    // A zero count adds no run, since an empty one would keep equal neighbours from joining.
    if (count <= 0) return;
    if (!runs.empty() && runs.back().kind == kind) {
        int& top = runs.back().count;
        // Compared before adding because signed overflow is undefined: with top at INT_MAX - 2 and
        // count 5, 5 > 2 holds and the sum stays at INT_MAX.
        top = count > INT_MAX - top ? INT_MAX : top + count;
        return;
    }
    runs.push_back(SavedFishRun{kind, count});
}

// Only the first used runs are valid; those above are leftovers of an earlier gathering,
// overwritten as used grows. The caller starts used at 0 and must cut the list to it at the end.
void FishStacksSaveHandler::AppendRunInPlace(std::vector<SavedFishRun>& runs, std::size_t& used,
                                             const std::string& kind, int count) {
    if (count <= 0) return;
    if (used > 0 && runs[used - 1].kind == kind) {
        int& top = runs[used - 1].count;
        top = count > INT_MAX - top ? INT_MAX : top + count;
        return;
    }
    if (used < runs.size()) {
        runs[used].kind.assign(kind);  // keeps the run's own storage
        runs[used].count = count;
    } else {
        runs.push_back(SavedFishRun{kind, count});
    }
    ++used;
}

// Appends bottom to top: the stack, the product in work, then the surplus. A stack of A, A, B with
// a B being converted and 4 B in beyond gives A 2, B 6.
void FishStacksSaveHandler::Gather(const Kept& kept) {
    std::size_t used = 0;
    if (const ObjectStackBase<FishObject>* stack = kept.stack.Get())
        for (const Ref<FishObject>& fish : stack->GetObjectList())
            if (const FishObject* object = fish.Get())
                if (object->Type()) AppendRunInPlace(_scratch, used, object->Type()->ContentPath(), 1);
    if (const FishObject* product = ProductAt(kept.tradePoint.Get()))
        AppendRunInPlace(_scratch, used, product->Type()->ContentPath(), 1);
    for (const SavedFishRun& run : kept.beyond) AppendRunInPlace(_scratch, used, run.kind, run.count);
    // Drops leftovers of a longer stack gathered before, which would otherwise be saved here and
    // spoil the comparison in Save.
    _scratch.resize(used);
}

// Every autosave gathers what the stacks hold; the record goes into the document only when a stack
// changed since it was last put there, so saves of a still shop make no text.
void FishStacksSaveHandler::Save() {
    if (_stacks.empty() && _record.empty()) return;
    // The first save uploads even if no stack differs from the loaded record.
    bool changed = !_recordUploaded;
    for (const Kept& kept : _stacks) {
        Gather(kept);
        // A stack without an entry gets an empty one here. If it holds nothing, that alone is no
        // change, and the entry goes out with the next upload.
        std::vector<SavedFishRun>& runs = _record[kept.path];
        if (runs == _scratch) continue;
        runs = _scratch;
        changed = true;
    }
    if (!changed) return;
    SaveManager::Upload(SaveKey, _record);
    _recordUploaded = true;
}

SEASIDE_REGISTER(FishStacksSaveHandler) {}

}  // namespace seaside
