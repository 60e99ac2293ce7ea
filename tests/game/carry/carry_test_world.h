#pragma once
// Small carry worlds built in code: a money pool over a banknote template, piles, pickers and
// sources, and helpers that count the events a test cares about. Frames step at 1/60 s.
#include <string>
#include <vector>

#include "apps/seaside/run_statistics.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweening.h"
#include "game/carry/carry_presentation.h"
#include "game/carry/money_stacks.h"
#include "support/test_world.h"

namespace seaside::test {

// An effect played through the presentation hooks.
struct PlayedEffect {
    std::string id;
    Vector3 at;
    std::string text;
};

// The money pool over an inactive banknote template worth `value`.
inline MoneyObjectPool* CreateMoneyPool(int value = 10, int maxSize = 1000) {
    GameObject* poolObject = GameObject::Create("MoneyPool");
    poolObject->SetActive(false);
    GameObject* banknote = GameObject::Create("Banknote", &poolObject->GetTransform());
    banknote->SetActive(false);
    banknote->AddComponent<MoneyObject>()->SetValue(value);
    auto* pool = poolObject->AddComponent<MoneyObjectPool>();
    pool->SetTemplate(banknote->GetComponent<MoneyObject>());
    pool->SetMaxSize(maxSize);
    poolObject->SetActive(true);
    return pool;
}

class CarryWorldTest : public WorldTest {
protected:
    RunStatistics statistics;  // the test's counters, from its start

    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        ListenToPresentation();
        SceneManager::CreateScene("carry");
    }
    void TearDown() override {
        Tweening::KillAll();
        CarryPresentation::ResetHooks();
        WorldTest::TearDown();
    }

    // Effects with these ids exist; every effect and haptic pulse is recorded.
    void ListenToPresentation(std::vector<std::string> effectIds = {"cash", "land", "give"}) {
        CarryPresentation::Hooks().hasEffect = [ids = std::move(effectIds)](const std::string& id) {
            for (const std::string& known : ids)
                if (known == id) return true;
            return false;
        };
        CarryPresentation::Hooks().playEffect = [this](const std::string& id, const Vector3& at,
                                                       const std::string& text) {
            effects.push_back({id, at, text});
        };
        CarryPresentation::Hooks().playHaptic = [this](CarryHaptic) { ++haptics; };
    }

    static MoneyObjectPool* CreateMoneyPool(int value = 10, int maxSize = 1000) {
        return test::CreateMoneyPool(value, maxSize);
    }

    // An object with a stack of kind S, created inactive so the test can configure it.
    template <class S>
    static S* CreateStack(const char* name, const Vector3& at = Vector3(0.0f)) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<S>();
    }

    static MoneyObject* Note(int value) {
        MoneyObject* note = MoneyObjectPool::GetPool()->GetObject();
        note->SetValue(value);
        return note;
    }

    // Counts OnObjectReceiveComplete per object.
    template <class S>
    std::vector<MoneyObject*>& CountArrivals(S& stack) {
        stack.OnObjectReceiveComplete.Subscribe(SubscriptionKey::Of(&arrivals),
                                                [this](MoneyObject* note) { arrivals.push_back(note); });
        return arrivals;
    }
    int ArrivalsOf(const MoneyObject* note) const {
        int n = 0;
        for (const MoneyObject* arrived : arrivals) n += arrived == note ? 1 : 0;
        return n;
    }

    std::vector<PlayedEffect> effects;
    std::vector<MoneyObject*> arrivals;
    int haptics = 0;
};

}  // namespace seaside::test
