/*
 * Update decides when a spawn attempt is due, GetProductType draws the kind, ShelfWithRoomFor
 * vetoes it when there is nowhere to stand, and only then does CreateCustomer copy the template.
 * The new customer gets its order and shelves before its stand point, then its queue and exit, and
 * is sent off. Its OnDie leads back to DecreaseCount, which reopens the slot that Update checks.
 * Only a completed spawn resets _timer, so an attempt that gives up leaves the next one due at
 * once.
 */
#include "game/customers/customer_spawner.h"

#include <algorithm>
#include <utility>

#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/content/content_loader.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "game/customers/customer.h"
#include "game/customers/queue_customer.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace {
// The unlocked flag of each kind as a spawner first saw it. Entries are handles: a kind that was
// unloaded reads as gone and its entry is dropped.
struct AuthoredFlags {
    std::vector<std::pair<Ref<FishType>, bool>> flags;
};
std::vector<std::pair<Ref<FishType>, bool>>& AuthoredUnlockFlags() {
    return World::Current().Value<AuthoredFlags>().flags;  // the world's: a new one starts clean
}
}  // namespace

void CustomerSpawner::SetQueue(Queue_Customer* queue) { _customerQueue = queue; }

void CustomerSpawner::Awake() {
    RestoreAuthoredUnlockFlags();
    _unlocked.reserve(_fishTypes.size());
    _weights.reserve(_fishTypes.size());
    _customers.reserve(static_cast<std::size_t>(std::max(0, _maxCount)) * 2);
}

void CustomerSpawner::RestoreAuthoredUnlockFlags() const {
    auto& flags = AuthoredUnlockFlags();
    std::erase_if(flags, [](const auto& entry) { return !entry.first; });
    for (const Ref<FishType>& t : _fishTypes) {
        FishType* type = t.Get();
        if (!type) continue;
        const auto seen = std::find_if(flags.begin(), flags.end(), [type](const auto& e) { return e.first.Get() == type; });
        // The first sight of a kind records its flag; later sights write that flag back. A kind
        // recorded as locked and unlocked since is locked again when another spawner listing it
        // awakes.
        if (seen == flags.end())
            flags.emplace_back(type, type->IsUnlocked());
        else
            type->SetIsUnlocked(seen->second);
    }
}

void CustomerSpawner::OnDestroy() {
    // Customers can outlast the spawner, and their OnDie would otherwise still call into it.
    for (const Ref<Customer>& c : _customers)
        if (Customer* customer = c.Get()) customer->OnDie.Unsubscribe(this, &CustomerSpawner::DecreaseCount);
    _customers.clear();
}

void CustomerSpawner::Update() {
    _timer += Time::DeltaTime();
    // The timer also grows while the shop is full, so a slot freed after a long wait is refilled
    // without a new interval.
    if (_currentCount < _maxCount && _timer >= _spawnInterval) Spawn();
}

FishType* CustomerSpawner::GetProductType() {
    _unlocked.clear();
    _weights.clear();
    int sum = 0;
    for (const Ref<FishType>& t : _fishTypes)
        if (FishType* type = t.Get(); type && type->IsUnlocked()) {
            _unlocked.push_back(type);
            sum += type->Probability();
        }
    // Also catches an empty _unlocked, for which the division by n below would divide by zero.
    if (sum <= 0) return nullptr;
    const int n = static_cast<int>(_unlocked.size());
    // Kinds of 50 and 30 sum to 80, so the spread is 10 and the weights are 60 and 40; kinds of 70
    // and 60 give a spread of -15 and weights of 55 and 45.
    const int spread = (100 - sum) / n;
    for (int i = 0; i < n; ++i) _weights.push_back({i, _unlocked[static_cast<std::size_t>(i)]->Probability() + spread});
    const int r = Random::Range(0, 101);
    // A Fisher-Yates shuffle: without it the kind listed earlier would win whenever several
    // weights reach r.
    for (int i = n; i >= 2; --i) std::swap(_weights[static_cast<std::size_t>(Random::Range(0, i))], _weights[static_cast<std::size_t>(i - 1)]);
    // With weights 60 and 40, r = 30 takes whichever the shuffle put first, r = 50 only the 60,
    // and r = 80 neither, which leaves the first unlocked kind in _fishTypes order.
    for (const WeightEntry& entry : _weights)
        if (entry.weight >= r) return _unlocked[static_cast<std::size_t>(entry.key)];
    return _unlocked.front();
}

const Shelf* CustomerSpawner::ShelfWithRoomFor(const FishType* type) const {
    // The first active shelf of the kind decides alone: if it is full, later shelves of the same
    // kind are not tried.
    for (const Ref<Shelf>& s : _shelves)
        if (const Shelf* shelf = s.Get(); shelf && shelf->Type() == type && shelf->GetGameObject().ActiveSelf())
            return shelf->FullOnStand() ? nullptr : shelf;
    return nullptr;
}

void CustomerSpawner::Spawn() {
    FishType* type = GetProductType();
    if (!type || !ShelfWithRoomFor(type)) return;  // nothing to order or nowhere to stand: try next frame
    Customer* customer = CreateCustomer();
    if (!customer) return;
    ++_currentCount;
    customer->Order(type);
    customer->SetShelf(_shelves);
    customer->SetStandPoint();
    if (!customer->GetStandPoint()) {
        Destroy(&customer->GetGameObject());
        // Lowered by hand because OnDie is subscribed further down, so this customer's end does
        // not reach DecreaseCount.
        --_currentCount;
        return;
    }
    customer->Initialize(_customerQueue.Get(), _exitPoint.Get());
    customer->GoToStandPoint();
    customer->OnDie.Subscribe(this, &CustomerSpawner::DecreaseCount);
    std::erase_if(_customers, [](const Ref<Customer>& c) { return !c; });
    _customers.emplace_back(customer);
    _timer = 0.0f;
}

Customer* CustomerSpawner::CreateCustomer() {
    const GameObject* original = _customerTemplateObject.Get();
    if (!original && !_customerTemplate.empty()) {
        std::vector<ContentError> errors;
        original = Content::Loader().PrefabTemplate(_customerTemplate, errors);
        ContentErrors::Log(errors);
    }
    const Transform* spawnPoint = _spawnPoint.Get();
    if (!original || !spawnPoint) {
        // Spawn comes back here every frame while the template or spawn point is absent; the flag
        // keeps the log to one message.
        if (!_reportedNoTemplate)
            VeltoLogger::Error("CustomerSpawner " + GetGameObject().Name() + " needs a customer template and a spawn point!", this);
        _reportedNoTemplate = true;
        return nullptr;
    }
    GameObject* made = Instantiate(*original, spawnPoint->Position(), Quat::Identity);
    made->SetActive(true);
    Customer* customer = made->GetComponent<Customer>();
    if (!customer) {
        VeltoLogger::Error("CustomerSpawner " + GetGameObject().Name() + ": the customer template has no Customer!", this);
        Destroy(made);
    }
    return customer;
}

void CustomerSpawner::DecreaseCount() { --_currentCount; }

void CustomerSpawner::CheckContent(ContentCheckReport& report) const {
    if (_customerTemplate.empty()) report.Error("_customerTemplate is empty: a customer prefab path was expected");
    if (!_spawnPoint) report.Error("_spawnPoint is missing: where customers appear was expected");
    if (!_exitPoint) report.Error("_exitPoint is missing: where customers leave was expected");
    if (_maxCount < 0) report.Error("_maxCount must be at least 0");
}

SEASIDE_REGISTER(CustomerSpawner) {
    t.Implements<IContentCheck>()
        .Field("_customerTemplate", &CustomerSpawner::_customerTemplate)
        .Field("_spawnPoint", &CustomerSpawner::_spawnPoint)
        .Field("_exitPoint", &CustomerSpawner::_exitPoint)
        .Field("_customerQueue", &CustomerSpawner::_customerQueue)
        .Field("_fishTypes", &CustomerSpawner::_fishTypes)
        .Field("_shelves", &CustomerSpawner::_shelves)
        .Field("_maxCount", &CustomerSpawner::_maxCount, FieldRange{0, 10000})
        .Field("_spawnInterval", &CustomerSpawner::_spawnInterval, FieldRange{0, 3600});
}

}  // namespace seaside
