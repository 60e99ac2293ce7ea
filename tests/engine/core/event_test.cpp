// Code events and wired events: order, identity, changes during a raise, wired calls by name.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/wired_event.h"
#include "engine/ui/button.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// A plain struct serves as a target, so code events don't need an Object. The listeners write to
// one shared log, which makes the order of calls across them visible, and the two methods have the
// same signature so that just the member tells them apart.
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
    // Subscribing b before a makes the expected order differ from both the order of declaration
    // and the alphabet.
    e.Subscribe(&b, &Listener::On);
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&a, &Listener::Other);
    e.Raise(1);
    e.Unsubscribe(&a, &Listener::On);  // only this target and member
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "aother1", "b2", "aother2"}));
    e.Unsubscribe(&a, &Listener::On);  // not subscribed any more: nothing happens
    // Three subscriptions less the one removed leave 2. The repeated Unsubscribe takes nothing
    // else away, not even the other member of the same target.
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, ExplicitKeysIdentifyLambdas) {
    int calls = 0;
    Event<> e;
    // The addresses of these variables serve as keys and their values aren't used. Lambdas can't
    // be compared with each other, so a key is needed to remove one later.
    int tokenA = 0, tokenB = 0;
    // Adding 1 and 10 shows which lambda ran: 10 means just the second, 1 just the first, and 11
    // both.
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
        // The new subscriber is left out of the raise in progress and is first called by the next
        // one, so the first log ends with "second".
        e.Subscribe(SubscriptionKey::Of(&k3), [&] { log.push_back("added"); });
    });
    e.Subscribe(SubscriptionKey::Of(&k2), [&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    // The first subscriber would add the third again on the next raise. Removing it leaves one
    // subscriber and a log of exactly one entry.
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
        // The postfix increment compares the old value: the outer call sees 0 and raises again,
        // the nested call sees 1 and stops. The subscriber therefore runs twice and the recursion
        // ends.
        if (depth++ == 0) e.Raise();
    });
    e.Raise();
    EXPECT_EQ(inner, 2);
}

// A listener that may destroy an object when it is called, outside any frame (a viewer delivering
// input, a pause handler, a test).
class Listening : public Component {
    SEASIDE_TYPE(Listening, Component)

public:
    // The log is borrowed from the fixture and must be set before Heard is called, which Make
    // takes care of.
    std::vector<std::string>* log = nullptr;
    GameObject* destroys = nullptr;
    bool quits = false;
    void Heard() {
        log->push_back(GetGameObject().Name());
        // Destroy puts the removal off, while DestroyImmediate would free the object here. The
        // entry logged after it depends on that when a listener destroys itself.
        if (destroys) Destroy(destroys);
        if (quits) Application::Quit();
        log->push_back(GetGameObject().Name() + " done");  // still reads its own object
    }
    // This is off by default so that a change of the pause state adds nothing to the log in tests
    // about other things, such as the one that quits and ends up paused.
    bool hearsPause = false;
    void OnApplicationPause(bool) override {
        if (hearsPause) Heard();
    }
};

class Lamp : public Component {
    SEASIDE_TYPE(Lamp, Component)

public:
    std::vector<std::string> calls;
    void TurnOn() { calls.push_back("on"); }
    // Tenths cut to a whole number keep float digits out of the log: 0.5 becomes "level 5" and 0.3
    // becomes "level 3".
    void SetLevel(float level) { calls.push_back("level " + std::to_string(static_cast<int>(level * 10))); }
    void Say(std::string text) { calls.push_back(text); }
};

}  // namespace

// Wired calls look a method up by this string, so it must match the name the tests pass to
// AddCall.
SEASIDE_REGISTER(Listening) { t.Method("Heard", &Listening::Heard); }

SEASIDE_REGISTER(Lamp) {
    t.Method("TurnOn", &Lamp::TurnOn).Method("SetLevel", &Lamp::SetLevel).Method("Say", &Lamp::Say);
}

namespace {

class WiredEventTest : public test::WorldTest {};
class EventDestructionTest : public test::WorldTest {
protected:
    // The world and a scene must exist before the listeners' objects are created. The first
    // listener is made before the second, and the pause test expects them to be called in that
    // order.
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("s");
        first = Make("first");
        second = Make("second");
    }
    Listening* Make(const char* name) {
        auto* l = GameObject::Create(name)->AddComponent<Listening>();
        l->log = &log;
        return l;
    }
    std::vector<std::string> log;
    Listening* first = nullptr;
    Listening* second = nullptr;
};

// Destruction asked for by a listener waits until the raise returns, as it waits for the end of a
// frame inside one: no listener of the raise is called after it was freed, and the objects go after.
TEST_F(EventDestructionTest, AListenerDestroyedByAnEarlierOneOfTheSameRaiseIsFreedAfterIt) {
    Event<> e;
    e.Subscribe(first, &Listening::Heard);
    e.Subscribe(second, &Listening::Heard);
    // A Ref turns false when its object is destroyed. The raw pointer would keep its old value and
    // couldn't tell.
    Ref<Listening> secondRef(second);
    first->destroys = &second->GetGameObject();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second", "second done"}));
    EXPECT_FALSE(secondRef) << "the destruction took effect once the raise returned";
}

TEST_F(EventDestructionTest, AnEventWhoseOwnerIsDestroyedByItsListenerFinishesTheRaise) {
    auto* button = GameObject::Create("button")->AddComponent<Button>();
    Ref<Button> buttonRef(button);
    first->destroys = &button->GetGameObject();
    // The first listener is wired by name and the second is added in code, so the raise must get
    // through both groups of calls although the button that owns the event has been marked for
    // destruction by the first.
    ASSERT_TRUE(button->OnClick.AddCall(first, "Heard"));
    button->OnClick.AddListener(second, &Listening::Heard);
    button->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second", "second done"}));
    EXPECT_FALSE(buttonRef);
}

TEST_F(EventDestructionTest, QuittingFromAClickEndsTheRunOnceTheClickIsHandled) {
    auto* button = GameObject::Create("button")->AddComponent<Button>();
    Ref<Button> buttonRef(button);
    first->quits = true;
    ASSERT_TRUE(button->OnClick.AddCall(first, "Heard"));
    button->OnClick.AddListener(second, &Listening::Heard);
    button->Click();
    // After the click the listeners are gone too, so their pointers must not be used. The log
    // belongs to the fixture and can still be read.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second", "second done"}));
    EXPECT_FALSE(buttonRef) << "everything went once the click returned";
    EXPECT_TRUE(Application::IsPaused());
}

TEST_F(EventDestructionTest, PauseHandlersThatDestroyObjectsRunOnLiveObjectsOnly) {
    first->destroys = &first->GetGameObject();  // itself, then reads its own object
    // Both handlers ask for the same object to be destroyed. The second request meets one that is
    // already waiting to go, and the object is still removed once the handlers are done.
    second->destroys = &first->GetGameObject();
    first->hearsPause = second->hearsPause = true;
    Ref<Listening> firstRef(first);
    Application::SetPaused(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second", "second done"}));
    EXPECT_FALSE(firstRef);
}

TEST_F(WiredEventTest, WiredCallsRunFirstThenCodeListeners) {
    SceneManager::CreateScene("s");
    auto* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    WiredEvent<float> e;
    ASSERT_TRUE(e.AddCall(lamp, "SetLevel"));  // receives the event's own argument
    // A value given to AddCall is stored with the call and used in place of the event's argument.
    // The float event can thus call a method that takes a string, and TurnOn, which takes nothing,
    // just ignores the 0.5.
    ASSERT_TRUE(e.AddCall(lamp, "Say", std::string("fixed")));
    ASSERT_TRUE(e.AddCall(lamp, "TurnOn"));
    // An unknown name is refused with false and leaves no call behind, so the log below has four
    // entries.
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
    // The immediate form is needed here: the lamp must be gone before the event is invoked, while
    // the event still holds a call to it.
    DestroyImmediate(go);
    e.Invoke();  // must not touch the destroyed lamp
    // The lamp's own log went with it, so there is nothing left to compare. The test passes by
    // getting this far without a crash.
    SUCCEED();
}

TEST_F(WiredEventTest, RegistryInvokesMethodsAndFieldsByName) {
    SceneManager::CreateScene("s");
    auto* lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    EXPECT_TRUE(Registry::Invoke(*lamp, "SetLevel", 0.3f));
    // SetEnabled isn't among the methods Lamp registers. The lookup goes on to the base class, and
    // the check below shows that the call took effect.
    EXPECT_TRUE(Registry::Invoke(*lamp, "SetEnabled", false)) << "base class methods are found";
    EXPECT_FALSE(lamp->Enabled());
    EXPECT_FALSE(Registry::Invoke(*lamp, "Missing"));
    // Only SetLevel writes to this log, so one entry confirms that the failed lookup called
    // nothing.
    EXPECT_EQ(lamp->calls, std::vector<std::string>{"level 3"});
    const TypeInfo* type = Registry::Find("Lamp");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(Component::StaticType()));
    EXPECT_TRUE(type->factory != nullptr);
}

}  // namespace
}  // namespace seaside
