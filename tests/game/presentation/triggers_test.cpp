// Filtered triggers over real trigger volumes: the counter's first and last events, the progress
// trigger's timing and events, the layer holder's bodies.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "game/presentation/multi_layer_trigger_holder.h"
#include "game/presentation/progress_trigger.h"
#include "game/presentation/trigger_counter.h"
#include "support/test_world.h"

namespace seaside {

// A generic component kind and one concrete kind closing it, as the game's pools and stacks are.
template <class T>
class PtCarrier : public Component {
    // The name is built from the argument's own registered name, so PtCarrier of SphereCollider
    // becomes "PtCarrier<SphereCollider>", the same form GenericTypeInfo::ToString gives. That is
    // how a kind written as text can be matched to this type.
    SEASIDE_GENERIC_TYPE(PtCarrier<T>, Component, "PtCarrier<" + T::StaticType().name + ">")
};
// The carrier has no fields to describe, so the description is empty for every T.
template <class T>
struct TypeDescriber<PtCarrier<T>> {
    static void Describe(TypeBuilder<PtCarrier<T>>&) {}
};
// Visitor B in ChecksByKindTagAndLayer carries this kind, so a filter asking for
// PtCarrier<SphereCollider> has to match through the base class, not by the exact type.
class PtSphereCarrier : public PtCarrier<SphereCollider> {
    SEASIDE_TYPE(PtSphereCarrier, PtCarrier<SphereCollider>)
};
// Only the concrete kind is registered here. Its closed generic base is still found by name, as
// GenericTypeInfoTest checks.
SEASIDE_REGISTER(PtSphereCarrier) {}

namespace {

// Volumes and visitors are built here around the origin, and real physics steps carry the enters
// and leaves between them. ProgressTriggerTest builds on the same helpers.
class TriggersTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("triggers");
    }
    // Gives back a trigger on an object that is still inactive. The caller finishes its settings
    // and then activates the object; until then it hears nobody.
    template <class T>
    static T* Volume(SimpleTrigger::TriggerType type = SimpleTrigger::TriggerType::Layer) {
        GameObject* object = GameObject::Create("Volume");
        object->SetActive(false);  // configured before it wakes
        object->AddComponent<BoxCollider>()->SetIsTrigger(true);
        T* trigger = object->AddComponent<T>();
        // The type is set only where T derives from SimpleTrigger, so the helper still compiles
        // for a component that has no such setter.
        if constexpr (std::is_base_of_v<SimpleTrigger, T>) trigger->SetTriggerType(type);
        return trigger;
    }
    // The visitor is active from the start and on layer 0 unless told otherwise. Placed near the
    // origin it overlaps the volume at once, but the enter is heard only in the next step.
    static GameObject* Visitor(const char* name, const Vector3& at, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(at);
        object->AddComponent<SphereCollider>()->SetRadius(0.25f);
        return object;
    }
};

TEST_F(TriggersTest, CounterFiresFirstEnterAndLastExitOnceWithTheRightObjects) {
    TriggerCounter* counter = Volume<TriggerCounter>();
    counter->GetGameObject().SetActive(true);
    std::vector<std::string> events;
    // The object's name is logged with the event, so the test sees which visitor caused it and not
    // just how often it fired.
    counter->OnFirstEnter.AddListener(SubscriptionKey::Of(this, 1),
                                      [&](GameObject* o) { events.push_back("first " + o->Name()); });
    counter->OnLastExit.AddListener(SubscriptionKey::Of(this, 2),
                                    [&](GameObject* o) { events.push_back("last " + o->Name()); });
    // A is created before B and both overlap from the same step, so A is expected to be the one
    // that raises the first enter.
    GameObject* a = Visitor("A", {0, 0, 0});
    GameObject* b = Visitor("B", {0, 0.2f, 0});
    Visitor("Other", {0, -0.2f, 0}, 3);  // not on layer 0
    Step(1, 0.02f);
    // Three visitors overlap but only two count: the one on layer 3 fails the filter.
    EXPECT_EQ(counter->Count(), 2);
    a->GetTransform().SetPosition({10, 0, 0});
    Step(1, 0.02f);
    // A pooled object deactivated inside the volume leaves it: the count stays right.
    b->SetActive(false);
    // Read without a step in between, so the leave must be taken during the deactivation itself.
    EXPECT_EQ(counter->Count(), 0);
    // Two events for four changes of the count: B's enter takes it from 1 to 2 and A's leave from
    // 2 to 1, and neither fires. Only 0 to 1 and 1 to 0 do.
    EXPECT_EQ(events, (std::vector<std::string>{"first A", "last B"}));
    // Waking inside the volume is a new enter, heard in the next step.
    b->SetActive(true);
    Step(1, 0.02f);
    EXPECT_EQ(counter->Count(), 1);
}

// One trigger is tried against the same three visitors under each filter: A is tagged Player, B
// also carries a PtSphereCarrier, and C is on layer 4.
TEST_F(TriggersTest, ChecksByKindTagAndLayer) {
    struct Case {
        const char* name;
        SimpleTrigger::TriggerType type;
        std::string value;
        int expected;  // enters heard of the three visitors
    };
    // The numbers follow from the visitors. All three have a sphere collider and pass the
    // interface check, only A has the tag, A and B pass the default layer mask while C does not,
    // and only B is a PtCarrier. A kind that cannot be resolved lets nobody in.
    const Case cases[] = {
        {"component kind", SimpleTrigger::TriggerType::Component, "SphereCollider", 3},
        {"interface kind", SimpleTrigger::TriggerType::Interface, "IContentCheck", 3},
        {"tag", SimpleTrigger::TriggerType::Tag, "Player", 1},
        {"default layer mask", SimpleTrigger::TriggerType::Layer, "", 2},
        {"unknown kind", SimpleTrigger::TriggerType::Component, "NoSuchKind", 0},
        {"generic kind without a description", SimpleTrigger::TriggerType::GenericInterface, "", 0},
        {"generic component kind", SimpleTrigger::TriggerType::GenericComponent, "PtCarrier", 1},
        {"generic kind of other arguments", SimpleTrigger::TriggerType::GenericComponent, "PtCarrier", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a reset application and a new scene, so that visitors left at the origin
        // by the case before are not heard again.
        Application::Reset();
        SceneManager::CreateScene("kinds");
        SimpleTrigger* trigger = Volume<SimpleTrigger>(c.type);
        trigger->SetStringValue(c.value);
        // The two PtCarrier cases share a name and differ in the argument, picked from the
        // expected count: SphereCollider when B should match, BoxCollider when nobody should. The
        // GenericInterface case skips this on purpose and keeps its empty type info.
        if (c.type == SimpleTrigger::TriggerType::GenericComponent)
            trigger->SetGenericTypeInfo(
                {c.value, {c.expected ? std::string("SphereCollider") : std::string("BoxCollider")}});
        trigger->GetGameObject().SetActive(true);
        int heard = 0;
        // Counts every enter that passes the filter; it is subscribed before the visitors exist,
        // so none is missed.
        trigger->OnEnter.Subscribe(SubscriptionKey::Of(this, 1), [&](GameObject*) { ++heard; });
        Visitor("A", {0, 0, 0})->SetTag("Player");
        Visitor("B", {0, 0, 0})->AddComponent<PtSphereCarrier>();
        Visitor("C", {0, 0, 0}, 4);
        Step(1, 0.02f);
        EXPECT_EQ(heard, c.expected);
    }
}

// Turning the wired events off silences OnWiredEnter even though it has a listener, while OnEnter
// and the counter's own OnFirstEnter go on.
TEST_F(TriggersTest, WithoutWiredEventsOnlyCodeSubscribersHearButTheCounterStillFires) {
    TriggerCounter* counter = Volume<TriggerCounter>();
    counter->SetUseWiredEvents(false);
    counter->GetGameObject().SetActive(true);
    std::vector<std::string> heard;
    counter->OnWiredEnter.AddListener(SubscriptionKey::Of(this, 1),
                                      [&](GameObject*) { heard.push_back("wired"); });
    counter->OnEnter.Subscribe(SubscriptionKey::Of(this, 2), [&](GameObject*) { heard.push_back("code"); });
    counter->OnFirstEnter.AddListener(SubscriptionKey::Of(this, 3),
                                      [&](GameObject*) { heard.push_back("first"); });
    Visitor("A", {0, 0, 0});
    Step(1, 0.02f);
    // The order matters too: the counter raises its first enter after the plain enter has reached
    // the code subscribers.
    EXPECT_EQ(heard, (std::vector<std::string>{"code", "first"}));
}

// ToString joins the arguments with commas and no spaces, and an empty info gives an empty string
// instead of a bare "<>".
TEST(GenericTypeInfoTest, NamesAndResolvesClosedKinds) {
    EXPECT_EQ(GenericTypeInfo{}.ToString(), "");
    EXPECT_EQ((GenericTypeInfo{"Map", {"A", "B"}}).ToString(), "Map<A,B>");
    // Addresses are compared, so the name must lead to the one descriptor of the closed kind, not
    // to an equal copy.
    EXPECT_EQ((GenericTypeInfo{"PtCarrier", {"SphereCollider"}}).GetGenericType(),
              &PtCarrier<SphereCollider>::StaticType());
    // Without a name there is nothing to resolve, and the result is null rather than an error.
    EXPECT_EQ(GenericTypeInfo{}.GetGenericType(), nullptr);
}

// Begin, complete and cancel go into one log so that their order can be checked. Changes are kept
// apart because they come with every bit of progress and would drown the rest.
class ProgressTriggerTest : public TriggersTest {
protected:
    // The progress trigger sits on the same object as the volume and is configured while that is
    // inactive. The listeners are added after waking, so an event raised by waking would not be
    // logged.
    ProgressTrigger* Make(float delay, float perSecond, bool reset) {
        SimpleTrigger* trigger = Volume<SimpleTrigger>();
        progress = trigger->GetGameObject().AddComponent<ProgressTrigger>();
        progress->SetDelay(delay);
        progress->SetProgressPerSecond(perSecond);
        progress->SetResetOnComplete(reset);
        trigger->GetGameObject().SetActive(true);
        progress->OnProgressBegin().Subscribe(SubscriptionKey::Of(this, 1),
                                              [this] { log.push_back("begin"); });
        progress->OnProgressComplete().Subscribe(SubscriptionKey::Of(this, 2),
                                                 [this] { log.push_back("complete"); });
        // The value is logged as text with six decimals, so a cancel at a half reads "cancel
        // 0.500000". Tests that compare it exactly build their text with the same std::to_string.
        progress->OnProgressCancel().Subscribe(
            SubscriptionKey::Of(this, 3), [this](float v) { log.push_back("cancel " + std::to_string(v)); });
        progress->OnProgressChange().Subscribe(SubscriptionKey::Of(this, 4),
                                               [this](float v) { changes.push_back(v); });
        return progress;
    }
    ProgressTrigger* progress = nullptr;
    std::vector<std::string> log;
    std::vector<float> changes;
};

// With a delay of 0.5 s and 0.25 progress a second, filling takes 0.5 + 1 / 0.25 = 4.5 s, or 225
// frames of 0.02 s.
TEST_F(ProgressTriggerTest, CompletesFourAndAHalfSecondsAfterEntryAndCancelsOnExit) {
    Make(0.5f, 0.25f, false);
    GameObject* visitor = Visitor("Visitor", {0, 0, 0});
    Step(1, 0.02f);  // the entry: this frame already counts down the delay
    ASSERT_TRUE(progress->IsTriggered());
    // The entry step above is the first frame of the count.
    int frames = 1;
    // Two log entries mean begin and complete have both come. The limit of 1000 frames, 20 s,
    // makes a trigger that does not complete fail the checks below instead of looping for ever.
    while (log.size() < 2 && frames < 1000) {
        Step(1, 0.02f);
        ++frames;
    }
    // The tolerance is one frame of 0.02 s and a little for float rounding.
    EXPECT_NEAR(frames * 0.02f, 4.5f, 0.021f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "complete"}));
    EXPECT_EQ(changes.back(), 1.0f);
    Step(10, 0.02f);
    EXPECT_EQ(log.size(), 2u) << "stays at 1 without further events";

    // Again, leaving 2.5 s after the entry: cancel with 0.5, change to 0.
    visitor->GetTransform().SetPosition({10, 0, 0});
    Step(1, 0.02f);
    // Cleared after the leave, so whatever leaving a full trigger raised does not mix with the
    // second stay.
    log.clear();
    changes.clear();
    visitor->GetTransform().SetPosition({0, 0, 0});
    Step(1, 0.02f);
    // With the entry step this makes 125 frames, 2.5 s. The delay takes 0.5 s of it and the other
    // 2 s at 0.25 a second give 0.5.
    Step(124, 0.02f);
    visitor->GetTransform().SetPosition({10, 0, 0});
    Step(1, 0.02f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "begin");
    // "cancel " is seven characters long, so the number starts at index 7. One frame adds 0.02 *
    // 0.25 = 0.005, which is where the tolerance comes from.
    EXPECT_NEAR(std::stof(log[1].substr(7)), 0.5f, 0.0051f);  // within one frame of fixed-step rounding
    EXPECT_EQ(changes.back(), 0.0f);
    EXPECT_FALSE(progress->IsTriggered());
}

// A completion handler that resets the progress (a car taking its driver in) has the last word:
// the completing value does not overwrite it, so the next stay fills and completes anew.
TEST_F(ProgressTriggerTest, AResetFromACompletionHandlerStands) {
    Make(0, 1, false);
    // Key 5 differs from the key 2 that Make used on the same event, so this handler stands beside
    // the logging one. It calls SetProgress from inside SetProgress.
    progress->OnProgressComplete().Subscribe(SubscriptionKey::Of(this, 5), [this] { progress->SetProgress(0); });
    progress->SetProgress(0.9f);
    log.clear();
    changes.clear();
    // The outer call passes 1 and raises complete; the handler's inner call then sets 0 and raises
    // the cancel. That cancel carries 0.9, the value held before, and the only change reported is
    // the inner 0.
    progress->SetProgress(1.1f);
    EXPECT_EQ(progress->Progress(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "cancel " + std::to_string(0.9f)}));
    EXPECT_EQ(changes, (std::vector<float>{0.0f}));
    // Exactly 1 is enough to complete, and the earlier completion does not block it.
    progress->SetProgress(1.0f);
    EXPECT_EQ(log.back(), "complete") << "completes again";
}

// Switched off while someone is inside, the volume cannot hear them leave: switching off ends the
// stay as an exit does, so switched on again with nobody inside it fills for nobody.
TEST_F(ProgressTriggerTest, SwitchedOffWithSomeoneInsideEndsTheStay) {
    // The stay must end in the same way whether the whole object is deactivated or only the
    // component is disabled.
    enum class Off { Object, Component };
    for (Off off : {Off::Object, Off::Component}) {
        SCOPED_TRACE(off == Off::Object ? "object" : "component");
        Application::Reset();
        SceneManager::CreateScene("progress");
        log.clear();
        changes.clear();
        Make(0, 1, false);
        GameObject* visitor = Visitor("Visitor", {0, 0, 0});
        // Ten frames at 1 a second bring the progress to about 0.2, under way but far from
        // complete.
        Step(10, 0.02f);
        ASSERT_GT(progress->Progress(), 0.0f);
        const auto switchOn = [&](bool on) {
            if (off == Off::Object)
                progress->GetGameObject().SetActive(on);
            else
                progress->SetEnabled(on);
        };
        // The checks follow without a step, so the cancel and the return to 0 must happen while
        // switching off.
        switchOn(false);
        EXPECT_FALSE(progress->IsTriggered());
        EXPECT_EQ(progress->Progress(), 0.0f);
        // rfind with start 0 finds the text only at the very beginning, so a result of 0 means the
        // entry starts with "cancel", whatever value follows.
        EXPECT_EQ(log.back().rfind("cancel", 0), 0u) << log.back();
        visitor->GetTransform().SetPosition({10, 0, 0});
        Step(2, 0.02f);
        switchOn(true);
        log.clear();
        // Two seconds, twice what an occupied trigger would need to fill, so a stay left over from
        // before would show.
        Step(100, 0.02f);
        EXPECT_EQ(progress->Progress(), 0.0f);
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

// Going from 0.9 to 1.1 without reset reports one change, held to 1. With reset the trigger
// completes, then cancels with the 0.9 it had before and reports only the 0.
TEST_F(ProgressTriggerTest, CompletingWithAndWithoutReset) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "no reset");
        Application::Reset();
        SceneManager::CreateScene("progress");
        log.clear();
        changes.clear();
        Make(0, 1, reset);
        progress->SetProgress(0.9f);
        log.clear();
        changes.clear();
        progress->SetProgress(1.1f);
        if (reset) {
            EXPECT_EQ(log, (std::vector<std::string>{"complete", "cancel " + std::to_string(0.9f)}));
            EXPECT_EQ(changes, (std::vector<float>{0.0f}));
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
            EXPECT_EQ(changes, (std::vector<float>{1.0f}));
        }
    }
}

TEST_F(TriggersTest, HolderMakesOneBodyPerLayerUnderOneChild) {
    // The body to be copied lives in the template scene, apart from the scene under test.
    GameObject* prefab = GameObject::CreateIn(SceneManager::TemplateScene(), "Body");
    prefab->AddComponent<SphereCollider>()->SetIsTrigger(true);
    GameObject* owner = GameObject::Create("Character");
    owner->SetActive(false);
    auto* holder = owner->AddComponent<MultiLayerTriggerHolder>();
    // Bits 8 and 9 are set, so two bodies are expected, one for each layer in the mask.
    holder->SetLayerMask((1 << 8) | (1 << 9));
    holder->SetLayerTriggerTemplate(prefab);
    // Waking builds the bodies, which is why the mask and the template have to be set before it.
    owner->SetActive(true);
    ASSERT_NE(holder->LayerTriggersParent(), nullptr);
    EXPECT_EQ(holder->LayerTriggersParent()->GetGameObject().Name(), MultiLayerTriggerHolder::HolderName);
    EXPECT_EQ(holder->LayerTriggersParent()->ChildCount(), 2u);
    for (int layer : {8, 9}) {
        GameObject* body = holder->TriggerObject(layer);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Layer(), layer);
        // The lookup starts at a body's collider and must reach the holder on the character above
        // it, which is how something that meets a body finds its owner.
        EXPECT_EQ(MultiLayerTriggerHolder::GetComponentInParent<MultiLayerTriggerHolder>(
                      *body->GetComponent<Collider>()),
                  holder);
    }
    // The bodies themselves are switched off, as ActiveSelf shows, not just a parent above them.
    holder->EnableTriggers(false);
    EXPECT_FALSE(holder->TriggerObject(8)->ActiveSelf());
}

}  // namespace
}  // namespace seaside
