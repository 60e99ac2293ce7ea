// Code events and wired events: order, identity, changes during a raise, wired calls by name.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/wired_event.h"
#include "support/test_world.h"

namespace seaside {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(EventTest, CallsInSubscriptionOrderAndUnsubscribesByTargetAndMember) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Subscribe(&b, &Listener::On);
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&a, &Listener::Other);
    e.Raise(1);
    e.Unsubscribe(&a, &Listener::On);  // only this target and member
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "aother1", "b2", "aother2"}));
    e.Unsubscribe(&a, &Listener::On);  // not subscribed any more: nothing happens
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, ExplicitKeysIdentifyLambdas) {
    int calls = 0;
    Event<> e;
    int tokenA = 0, tokenB = 0;
    e.Subscribe(SubscriptionKey::Of(&tokenA), [&] { calls += 1; });
    e.Subscribe(SubscriptionKey::Of(&tokenB), [&] { calls += 10; });
    e.Unsubscribe(SubscriptionKey::Of(&tokenA));
    e.Raise();
    EXPECT_EQ(calls, 10);
}

TEST(EventTest, ChangesDuringARaiseDoNotDisturbIt) {
    std::vector<std::string> log;
    Event<> e;
    int k1 = 0, k2 = 0, k3 = 0;
    e.Subscribe(SubscriptionKey::Of(&k1), [&] {
        log.push_back("first");
        e.Unsubscribe(SubscriptionKey::Of(&k2));  // removed, but this raise still calls it
        e.Subscribe(SubscriptionKey::Of(&k3), [&] { log.push_back("added"); });
    });
    e.Subscribe(SubscriptionKey::Of(&k2), [&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Unsubscribe(SubscriptionKey::Of(&k1));
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(EventTest, NestedRaiseSeesCurrentSubscribers) {
    int depth = 0, inner = 0;
    Event<> e;
    int k = 0;
    e.Subscribe(SubscriptionKey::Of(&k), [&] {
        ++inner;
        if (depth++ == 0) e.Raise();
    });
    e.Raise();
    EXPECT_EQ(inner, 2);
}

class Lamp : public Component {
    SEASIDE_TYPE(Lamp, Component)

public:
    std::vector<std::string> calls;
    void TurnOn() { calls.push_back("on"); }
    void SetLevel(float level) { calls.push_back("level " + std::to_string(static_cast<int>(level * 10))); }
    void Say(std::string text) { calls.push_back(text); }
};

}  // namespace

SEASIDE_REGISTER(Lamp) {
    t.Method("TurnOn", &Lamp::TurnOn).Method("SetLevel", &Lamp::SetLevel).Method("Say", &Lamp::Say);
}

namespace {

class WiredEventTest : public test::WorldTest {};

TEST_F(WiredEventTest, WiredCallsRunFirstThenCodeListeners) {
    SceneManager::CreateScene("s");
    auto* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    WiredEvent<float> e;
    ASSERT_TRUE(e.AddCall(lamp, "SetLevel"));  // receives the event's own argument
    ASSERT_TRUE(e.AddCall(lamp, "Say", std::string("fixed")));
    ASSERT_TRUE(e.AddCall(lamp, "TurnOn"));
    EXPECT_FALSE(e.AddCall(lamp, "NoSuchMethod"));
    int key = 0;
    e.AddListener(SubscriptionKey::Of(&key), [&](float) { lamp->calls.push_back("code"); });
    e.Invoke(0.5f);
    EXPECT_EQ(lamp->calls, (std::vector<std::string>{"level 5", "fixed", "on", "code"}));
}

TEST_F(WiredEventTest, DestroyedTargetsAreSkipped) {
    SceneManager::CreateScene("s");
    auto* go = GameObject::Create("lamp");
    auto* lamp = go->AddComponent<Lamp>();
    WiredEvent<> e;
    e.AddCall(lamp, "TurnOn");
    DestroyImmediate(go);
    e.Invoke();  // must not touch the destroyed lamp
    SUCCEED();
}

TEST_F(WiredEventTest, RegistryInvokesMethodsAndFieldsByName) {
    SceneManager::CreateScene("s");
    auto* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    EXPECT_TRUE(Registry::Invoke(*lamp, "SetLevel", 0.3f));
    EXPECT_TRUE(Registry::Invoke(*lamp, "SetEnabled", false)) << "base class methods are found";
    EXPECT_FALSE(lamp->Enabled());
    EXPECT_FALSE(Registry::Invoke(*lamp, "Missing"));
    EXPECT_EQ(lamp->calls, std::vector<std::string>{"level 3"});
    const TypeInfo* type = Registry::Find("Lamp");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(Component::StaticType()));
    EXPECT_TRUE(type->factory != nullptr);
}

}  // namespace
}  // namespace seaside
