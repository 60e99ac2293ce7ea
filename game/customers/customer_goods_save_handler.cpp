/*
 * Keeps the unpaid goods in customers' hands across a save by booking them under the shelf they
 * came from. Start loads the record and moves what is usable into _waiting, where a shelf's goods
 * stay until a customer heads for that shelf and PutBackAt stocks them. Save gathers the goods
 * still waiting together with those held now, and uploads only if the result differs from _record.
 * Shelves are identified throughout by the path of their stack's object, so all steps must build
 * the key the same way.
 */
#include "game/customers/customer_goods_save_handler.h"

#include <climits>
#include <set>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/io/json_read.h"
#include "game/carry/global_object_pool.h"
#include "game/customers/actor_customer.h"
#include "game/customers/customer.h"
#include "game/customers/customer_spawner.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"
#include "game/stations/shelf.h"

namespace seaside {

namespace {

// What a customer holds that the shop still owns: taken from a shelf, no payment begun.
bool HoldsUnpaidGoods(const Customer& customer) {
    // A customer on its way out has paid, and without a shelf there is no path to book the goods
    // under.
    if (customer.IsLeaving() || !customer.GetShelf() || !customer.Stack()) return false;
    const Actor_Customer* actor = customer.Actor();
    return !(actor && actor->HasStartedPaying());
}

void AppendRun(std::vector<SavedFishRun>& runs, const std::string& kind, int count) {
    // Only neighbouring runs of a kind are joined, which keeps the order of the goods: 2 and then
    // 3 of one kind become a run of 5, but another kind in between leaves three runs. The sum
    // stops at INT_MAX instead of overflowing; count must not be negative.
    if (!runs.empty() && runs.back().kind == kind) {
        int& top = runs.back().count;
        top = count > INT_MAX - top ? INT_MAX : top + count;
        return;
    }
    runs.push_back(SavedFishRun{kind, count});
}

void ReportDropped(const std::string& what) {
    detail::JsonReadScope::CountProblem();  // the file as it was is kept aside before the next write
    VeltoLogger::Warning(std::string("saved entry \"") + CustomerGoodsSaveHandler::SaveKey + "\": " + what);
}

// Looks only among assets already loaded, so a kind that is not loaded counts as unknown, as does
// any kind while no content is open.
FishType* LoadedKind(const std::string& path) {
    if (!Content::IsOpen()) return nullptr;
    for (Asset* asset : Content::Assets().Loaded())
        if (auto* kind = dynamic_cast<FishType*>(asset); kind && kind->ContentPath() == path) return kind;
    return nullptr;
}

}  // namespace

void CustomerGoodsSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &CustomerGoodsSaveHandler::Save);
    Customer::OnHeadsForShelf.Subscribe(this, &CustomerGoodsSaveHandler::PutBackAt);
    _subscribed = true;
    // Collected once, inactive ones included; Gather sees only the customers of these spawners.
    for (CustomerSpawner* spawner : FindObjectsOfType<CustomerSpawner>(true)) _spawners.emplace_back(spawner);
    Restore();
}

void CustomerGoodsSaveHandler::OnDestroy() {
    if (_subscribed) {
        SaveManager::OnUpload.Unsubscribe(this, &CustomerGoodsSaveHandler::Save);
        Customer::OnHeadsForShelf.Unsubscribe(this, &CustomerGoodsSaveHandler::PutBackAt);
    }
    _subscribed = false;
}

// Keeps what can come back: runs of known kinds at shelves of this scene.
void CustomerGoodsSaveHandler::Restore() {
    // _record keeps the entries as they were saved, including those dropped below. A dropped shelf
    // therefore makes the next Save find a difference and write the record without it.
    if (!SaveManager::TryDownload(SaveKey, _record)) return;
    std::set<std::string> shelves;
    for (const Shelf* shelf : FindObjectsOfType<Shelf>(/*includeInactive=*/true))
        if (const FishStack_Multi* stack = shelf->Stack()) shelves.insert(FishStacksSaveHandler::PathOf(stack->GetGameObject()));
    for (const auto& [path, runs] : _record) {
        if (!shelves.contains(path)) {
            ReportDropped(path + " is no shelf of this scene; what customers held there is left out");
            continue;
        }
        for (const SavedFishRun& run : runs) {
            // Negative counts and unknown kinds are reported; a count of 0 is passed over
            // silently.
            if (!LoadedKind(run.kind) || run.count < 0)
                ReportDropped(path + ": " + std::to_string(run.count) + " of \"" + run.kind + "\" are left out");
            else if (run.count > 0)
                AppendRun(_waiting[path], run.kind, run.count);
        }
    }
}

void CustomerGoodsSaveHandler::PutBackAt(Shelf* shelf) {
    FishStack_Multi* stack = shelf ? shelf->Stack() : nullptr;
    if (_waiting.empty() || !stack) return;
    const auto waiting = _waiting.find(FishStacksSaveHandler::PathOf(stack->GetGameObject()));
    if (waiting == _waiting.end()) return;
    GlobalObjectPool<FishObject>* pool = GlobalObjectPool<FishObject>::GetPool();
    if (!pool) return;  // they wait on in the save
    std::vector<FishObject*> objects;
    for (const SavedFishRun& run : waiting->second) {
        FishType* kind = LoadedKind(run.kind);
        for (int i = 0; i < run.count; ++i) {
            FishObject* fish = pool->GetObject();
            // Ends only this run when the pool gives nothing; the objects already fetched still go
            // onto the shelf.
            if (!fish) break;
            fish->SetType(kind);
            objects.push_back(fish);
        }
    }
    stack->InitializeWithObjects(objects);
    // From here on the goods belong to the shelf. Left in _waiting, they would be saved again as
    // customers' goods and stocked again at the next visit.
    _waiting.erase(waiting);
}

// Builds each path once and finds it again by object identity, so a path that changes later is not
// noticed. Despite the parameter's name, Gather passes the object of the shelf's stack, which
// matches the keys used by Restore and PutBackAt.
const std::string& CustomerGoodsSaveHandler::PathOfShelf(const GameObject& shelf) {
    for (const auto& [object, path] : _shelfPaths)
        if (object.Get() == &shelf) return path;
    return _shelfPaths.emplace_back(Ref<GameObject>(const_cast<GameObject*>(&shelf)),
                                    FishStacksSaveHandler::PathOf(shelf)).second;
}

// Into kept storage: a save of a shop in steady play allocates nothing here.
void CustomerGoodsSaveHandler::Gather() {
    // Only the count is reset; runs beyond used are leftovers of earlier saves and must not be
    // read.
    for (auto& [path, gathered] : _gathered) gathered.used = 0;
    for (const auto& [path, runs] : _waiting) {
        Gathered& gathered = _gathered[path];
        for (const SavedFishRun& run : runs)
            FishStacksSaveHandler::AppendRunInPlace(gathered.runs, gathered.used, run.kind, run.count);
    }
    for (const Ref<CustomerSpawner>& spawner : _spawners) {
        if (!spawner) continue;
        for (const Ref<Customer>& held : spawner->Customers()) {
            const Customer* customer = held.Get();
            // Customers that are inactive, or under an inactive parent, contribute nothing.
            if (!customer || !customer->GetGameObject().ActiveInHierarchy() || !HoldsUnpaidGoods(*customer)) continue;
            const FishStack_Multi* shelfStack = customer->GetShelf()->Stack();
            if (!shelfStack) continue;
            const std::string& path = PathOfShelf(shelfStack->GetGameObject());
            auto found = _gathered.find(path);
            Gathered& gathered = found != _gathered.end() ? found->second : _gathered[path];
            for (const Ref<FishObject>& product : customer->Stack()->GetObjectList())
                if (const FishObject* object = product.Get(); object && object->Type())
                    FishStacksSaveHandler::AppendRunInPlace(gathered.runs, gathered.used, object->Type()->ContentPath(), 1);
        }
    }
}

bool CustomerGoodsSaveHandler::GatheredIsRecord() const {
    std::size_t nonEmpty = 0;
    for (const auto& [path, gathered] : _gathered) {
        if (gathered.used == 0) continue;
        ++nonEmpty;
        const auto saved = _record.find(path);
        // The size test also bounds the comparison after it, which then covers just the used runs.
        if (saved == _record.end() || saved->second.size() != gathered.used ||
            !std::equal(saved->second.begin(), saved->second.end(), gathered.runs.begin()))
            return false;
    }
    // Catches shelves that are in the record but hold nothing now: with A and B saved and only A
    // gathered, the loop finds no difference, but 1 is not 2.
    return nonEmpty == _record.size();
}

// The record goes into the document when it differs from what the document holds (an absent
// member holds nothing), so a save with no customer holding anything adds no member, and goods
// still waiting stay as they were saved.
void CustomerGoodsSaveHandler::Save() {
    Gather();
    if (GatheredIsRecord()) return;
    // Rebuilt from the used runs alone, it becomes the basis for the next comparison. When the
    // last goods are gone, an empty record is uploaded once to replace the old one.
    _record.clear();
    for (const auto& [path, gathered] : _gathered)
        if (gathered.used > 0) _record[path].assign(gathered.runs.begin(), gathered.runs.begin() + static_cast<std::ptrdiff_t>(gathered.used));
    SaveManager::Upload(SaveKey, _record);
}

SEASIDE_REGISTER(CustomerGoodsSaveHandler) {}

}  // namespace seaside
