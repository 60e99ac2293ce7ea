#include "game/customers/customer_goods_save_handler.h"

#include <climits>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/io/json_read.h"
#include "game/carry/global_object_pool.h"
#include "game/customers/actor_customer.h"
#include "game/customers/customer.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"
#include "game/stations/shelf.h"

namespace seaside {

namespace {

// What a customer holds that the shop still owns: taken from a shelf, no payment begun.
bool HoldsUnpaidGoods(const Customer& customer) {
    if (customer.IsLeaving() || !customer.GetShelf() || !customer.Stack()) return false;
    const Actor_Customer* actor = customer.Actor();
    return !(actor && actor->HasStartedPaying());
}

void AppendRun(std::vector<SavedFishRun>& runs, const std::string& kind, int count) {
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

FishType* LoadedKind(const std::string& path) {
    if (!Content::IsOpen()) return nullptr;
    for (Asset* asset : Content::Assets().Loaded())
        if (auto* kind = dynamic_cast<FishType*>(asset); kind && kind->ContentPath() == path) return kind;
    return nullptr;
}

}  // namespace

void CustomerGoodsSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &CustomerGoodsSaveHandler::Save);
    _subscribed = true;
    Restore();
}

void CustomerGoodsSaveHandler::OnDestroy() {
    if (_subscribed) SaveManager::OnUpload.Unsubscribe(this, &CustomerGoodsSaveHandler::Save);
    _subscribed = false;
}

void CustomerGoodsSaveHandler::Restore() {
    if (!SaveManager::TryDownload(SaveKey, _record)) return;
    const SavedFishStacks& saved = _record;  // what the document holds until the next save
    std::map<std::string, FishStack_Multi*> shelves;
    for (Shelf* shelf : FindObjectsOfType<Shelf>(/*includeInactive=*/true))
        if (FishStack_Multi* stack = shelf->Stack())
            shelves.emplace(FishStacksSaveHandler::PathOf(stack->GetGameObject()), stack);
    GlobalObjectPool<FishObject>* pool = GlobalObjectPool<FishObject>::GetPool();
    for (const auto& [path, runs] : saved) {
        const auto shelf = shelves.find(path);
        if (shelf == shelves.end()) {
            ReportDropped(path + " is no shelf of this scene; what customers held there is left out");
            continue;
        }
        std::vector<FishObject*> objects;
        for (const SavedFishRun& run : runs) {
            FishType* kind = LoadedKind(run.kind);
            if (!kind || run.count < 0) {
                ReportDropped(path + ": " + std::to_string(run.count) + " of \"" + run.kind + "\" are left out");
                continue;
            }
            for (int i = 0; i < run.count && pool; ++i) {
                FishObject* fish = pool->GetObject();
                if (!fish) break;
                fish->SetType(kind);
                objects.push_back(fish);
            }
        }
        shelf->second->InitializeWithObjects(objects);
    }
}

void CustomerGoodsSaveHandler::Gather() {
    for (auto& [path, runs] : _scratch) runs.clear();
    for (const Customer* customer : FindObjectsOfType<Customer>()) {
        if (!HoldsUnpaidGoods(*customer)) continue;
        const FishStack_Multi* shelfStack = customer->GetShelf()->Stack();
        if (!shelfStack) continue;
        std::vector<SavedFishRun>& runs = _scratch[FishStacksSaveHandler::PathOf(shelfStack->GetGameObject())];
        for (const Ref<FishObject>& product : customer->Stack()->GetObjectList())
            if (const FishObject* object = product.Get(); object && object->Type())
                AppendRun(runs, object->Type()->ContentPath(), 1);
    }
    for (auto it = _scratch.begin(); it != _scratch.end();) it = it->second.empty() ? _scratch.erase(it) : ++it;
}

// The record goes into the document when it differs from what the document holds (an absent
// member holds nothing), so a save with no customer holding anything adds no member, and the save
// after a launch that brought goods back clears them.
void CustomerGoodsSaveHandler::Save() {
    Gather();
    if (_scratch == _record) return;
    _record = _scratch;
    SaveManager::Upload(SaveKey, _record);
}

SEASIDE_REGISTER(CustomerGoodsSaveHandler) {}

}  // namespace seaside
