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
    Customer::OnHeadsForShelf.Subscribe(this, &CustomerGoodsSaveHandler::PutBackAt);
    _subscribed = true;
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
            if (!fish) break;
            fish->SetType(kind);
            objects.push_back(fish);
        }
    }
    stack->InitializeWithObjects(objects);
    _waiting.erase(waiting);
}

void CustomerGoodsSaveHandler::Gather() {
    for (auto& [path, runs] : _scratch) runs.clear();
    for (const auto& [path, runs] : _waiting)
        for (const SavedFishRun& run : runs) AppendRun(_scratch[path], run.kind, run.count);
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
// member holds nothing), so a save with no customer holding anything adds no member, and goods
// still waiting stay as they were saved.
void CustomerGoodsSaveHandler::Save() {
    Gather();
    if (_scratch == _record) return;
    _record = _scratch;
    SaveManager::Upload(SaveKey, _record);
}

SEASIDE_REGISTER(CustomerGoodsSaveHandler) {}

}  // namespace seaside
