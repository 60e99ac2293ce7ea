// Game events, listeners and the wired relays.
#include <gtest/gtest.h>

#include <utility>

#include "engine/time/time.h"
#include "game/framework/game_event_listener.h"
#include "game/framework/i_progress_events.h"
#include "game/framework/progress_events_listener.h"
#include "game/framework/wired_event_relays.h"
#include "support/test_world.h"

namespace seaside {

// Collects calls as text in the order they arrive, so one comparison checks both what was called
// and when. It sits on an object of its own and so outlives the objects whose events it records.
class Recorder : public Component {
    SEASIDE_TYPE(Recorder, Component)

public:
    std::vector<std::string> calls;
    void Note(std::string text) { calls.push_back(text); }
    // Hundredths are cut to a whole number to keep the text exact: 0.25 is recorded as "value 25".
    void Value(float v) { calls.push_back("value " + std::to_string(static_cast<int>(v * 100))); }
};

// Wired calls look up their target method by name, so both methods must be registered under the
// strings that the tests pass to AddCall.
SEASIDE_REGISTER(Recorder) { t.Method("Note", &Recorder::Note).Method("Value", &Recorder::Value); }

// Destroys an object in its Update, so that the destruction is still pending later in that frame.
class DestroyInUpdate : public Component {
    SEASIDE_TYPE(DestroyInUpdate, Component)

public:
    GameObject* target = nullptr;
    void Update() override {
        // The target is cleared as it is handed over, so later frames do not destroy it a second
        // time.
        if (target) Destroy(std::exchange(target, nullptr));
    }
};

SEASIDE_REGISTER(DestroyInUpdate) {}

namespace {

// Holds the four progress events as public members: a test raises them directly, while the
// listener reaches them through the interface.
class Source : public Component, public IProgressEvents {
public:
    Event<> begin, complete;
    Event<float> change, cancel;
    Event<>& OnProgressBegin() override { return begin; }
    Event<float>& OnProgressChange() override { return change; }
    Event<float>& OnProgressCancel() override { return cancel; }
    Event<>& OnProgressComplete() override { return complete; }
};

class GameEventTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("s");
        recorder = GameObject::Create("recorder")->AddComponent<Recorder>();
    }
    Recorder* recorder = nullptr;
};

TEST_F(GameEventTest, ListenersRespondInEnableOrderAndNotWhileDisabled) {
    GameEvent event;
    GameEventListener* second = nullptr;
    // Created in the opposite order to the one they are enabled in, so the expected order cannot
    // come from creation.
    for (const char* name : {"second", "first"}) {
        auto* go = GameObject::Create(name);
        // Inactive until wired, so that the listener has its event by the time it is enabled.
        go->SetActive(false);
        auto* l = go->AddComponent<GameEventListener>();
        l->Event = &event;
        l->Response.AddCall(recorder, "Note", std::string(name));
        if (std::string(name) == "second") second = l;
    }
    SceneManager::ActiveScene()->Find("first")->SetActive(true);
    SceneManager::ActiveScene()->Find("second")->SetActive(true);
    event.Raise();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first", "second"}));
    recorder->calls.clear();
    // The raise while disabled reaches just the first listener; after enabling, the second
    // responds again, behind the first. That gives first, first, second.
    second->SetEnabled(false);
    event.Raise();
    second->SetEnabled(true);
    event.Raise();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(GameEventTest, RelaysFireAtTheirMoments) {
    auto* go = GameObject::Create("relays");
    // The calls have to be attached before the object wakes, or the create and enable relays would
    // fire with nothing to call.
    go->SetActive(false);
    go->AddComponent<CreateWiredEvent>()->Event.AddCall(recorder, "Note", std::string("create"));
    go->AddComponent<FirstFrameWiredEvent>()->Event.AddCall(recorder, "Note", std::string("first frame"));
    go->AddComponent<EnableWiredEvent>()->Event.AddCall(recorder, "Note", std::string("enable"));
    go->AddComponent<DisableWiredEvent>()->Event.AddCall(recorder, "Note", std::string("disable"));
    go->AddComponent<DestroyWiredEvent>()->Event.AddCall(recorder, "Note", std::string("destroy"));
    go->SetActive(true);
    Step();
    // Destruction must also disable the object first, which is why both notes arrive, in that
    // order, from one Destroy.
    Destroy(go);
    Step();
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"create", "enable", "first frame", "disable", "destroy"}));
}

TEST_F(GameEventTest, PlayDelayedWaitsForGameTime) {
    auto* playable = GameObject::Create("p")->AddComponent<PlayableWiredEvent>();
    playable->Event.AddCall(recorder, "Note", std::string("played"));
    // With the time scale at 0, 120 frames add no game time, so the full 0.5 s is still to wait
    // when the scale returns to 1.
    Time::SetTimeScale(0);
    playable->PlayDelayed(0.5f);
    Step(120);
    EXPECT_TRUE(recorder->calls.empty()) << "frozen time never reaches the delay";
    Time::SetTimeScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"played"});
}

TEST_F(GameEventTest, PlayDelayedIsDroppedOnlyByDestruction) {
    struct Case {
        const char* name;
        bool activeWhenScheduled;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*meanwhile)(GameObject& object);  // after the first frame of the wait
        bool played;
    };
    const Case cases[] = {
        {"active throughout", true, [](GameObject&) {}, true},
        {"deactivated for a moment", true,
         [](GameObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         },
         true},
        {"inactive when the time is up", true, [](GameObject& o) { o.SetActive(false); }, true},
        {"scheduled while inactive", false, [](GameObject&) {}, true},
        {"parent deactivated for a moment", true,
         [](GameObject& o) {
             // Switching the parent off and on changes the object's activity through the
             // hierarchy, without touching its own active flag.
             GameObject* parent = GameObject::Create("parent");
             o.GetTransform().SetParent(&parent->GetTransform(), false);
             parent->SetActive(false);
             parent->SetActive(true);
         },
         true},
        {"destroyed", true, [](GameObject& o) { Destroy(&o); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all cases, so each one starts with an empty list.
        recorder->calls.clear();
        auto* go = GameObject::Create(c.name);
        auto* playable = go->AddComponent<PlayableWiredEvent>();
        playable->Event.AddCall(recorder, "Note", std::string("played"));
        go->SetActive(c.activeWhenScheduled);
        playable->PlayDelayed(0.5f);
        // This frame and the next 0.3 s stay short of the 0.5 s delay; the second 0.3 s goes past
        // it. The call must then have come once, or not at all after destruction.
        Step();
        c.meanwhile(*go);
        StepSeconds(0.3f);
        EXPECT_TRUE(recorder->calls.empty()) << "not before the delay";
        StepSeconds(0.3f);
        EXPECT_EQ(recorder->calls.size(), c.played ? 1u : 0u);
    }
}

TEST_F(GameEventTest, PlayDelayedIsDroppedByADestructionStillPendingInTheFrameItIsDue) {
    auto* go = GameObject::Create("p");
    auto* playable = go->AddComponent<PlayableWiredEvent>();
    playable->Event.AddCall(recorder, "Note", std::string("played"));
    // The target is set before the first frame, so the destruction is requested in the same frame
    // in which the zero delay falls due. The object still exists at that point, and the pending
    // destruction alone must suppress the call.
    GameObject::Create("destroyer")->AddComponent<DestroyInUpdate>()->target = go;
    playable->PlayDelayed(0.0f);
    Step(3);
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(GameEventTest, ProgressListenerRelaysOnlyWhileEnabled) {
    auto* source = GameObject::Create("source")->AddComponent<Source>();
    auto* go = GameObject::Create("listener");
    go->SetActive(false);
    auto* listener = go->AddComponent<ProgressEventsListener>();
    // Sets the field through the registry by its registered name, while the object is inactive, so
    // that the source is known when the listener is enabled.
    Registry::SetField(*listener, "_progressEventsObject", Ref<Object>(source));
    // Value has no fixed argument and receives the event's own float, while Note is given its text
    // here.
    listener->OnProgressChange.AddCall(recorder, "Value");
    listener->OnProgressComplete.AddCall(recorder, "Note", std::string("complete"));
    go->SetActive(true);
    source->change.Raise(0.25f);
    source->complete.Raise();
    listener->SetEnabled(false);
    // This 0.5 must leave no trace. After enabling, 0.75 has to arrive once: a second subscription
    // would make four entries instead of three.
    source->change.Raise(0.5f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"value 25", "complete"}));
    listener->SetEnabled(true);
    source->change.Raise(0.75f);
    EXPECT_EQ(recorder->calls.back(), "value 75") << "subscribed again, exactly once";
    EXPECT_EQ(recorder->calls.size(), 3u);
}

}  // namespace
}  // namespace seaside
