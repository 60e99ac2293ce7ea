// Lifecycle and frame-phase order of components: creation orders, inactive objects, instantiation
// during a frame, deferred destruction and scene loads that keep persistent objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/time/routine.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks which component callbacks run, and in what order, by letting Probe components write to
// one shared log and comparing it with expected entries. The fixture empties the log before each
// test, and many tests empty it again after their setup so that only the part of interest is
// compared. In a scene built through a callback, awakening waits until the callback returns; in a
// running scene it happens as soon as the component is added. Small local components ask for
// destruction or scene loads from inside a frame. The registrations at the end decide which fields
// Instantiate copies, and the instantiation tests rely on them.
std::vector<std::string> g_log;

class Probe : public Component {
    SEASIDE_TYPE(Probe, Component)

public:
    std::string label = "probe";
    int order = 0;
    // Left out of the registration below, as is logFixed, so a copied probe starts with an empty
    // handle and spawns nothing itself.
    Ref<GameObject> spawnTemplate;  // instantiated from Update once

    int CreationOrder() const override { return order; }
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override {
        g_log.push_back(label + ".Update");
        if (GameObject* t = spawnTemplate.Get()) {
            // The handle is emptied so that later updates do not spawn again. The pointer was read
            // beforehand, so the template can still be copied after the reset.
            spawnTemplate.Reset();
            Instantiate(*t);
        }
    }
    // Off by default because the steps do not match the frames: at 1/60 s per frame and 0.02 s per
    // fixed step, the first frame has no step and the second has one. Logging them everywhere
    // would make the exact lists depend on the time carried over.
    bool logFixed = false;
    void FixedUpdate() override {
        if (logFixed) g_log.push_back(label + ".FixedUpdate");
    }
    void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_log.push_back(label + (paused ? ".Pause" : ".Resume")); }
};


Probe* AddProbe(GameObject* go, std::string label, int order = 0) {
    // In a running scene Awake and OnEnable run inside this call, before the label and order are
    // set, so they are logged as "probe.Awake" and "probe.OnEnable". Tests that add probes this
    // way clear the log or look only for other entries. The order still counts for later passes,
    // though it is assigned after the component exists.
    Probe* p = go->AddComponent<Probe>();
    p->label = std::move(label);
    p->order = order;
    return p;
}

class LifecycleTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_log.clear();
    }
};

TEST_F(LifecycleTest, SceneCreationAwakensInCreationOrderStableForEqualOrders) {
    SceneManager::CreateScene("s", [](Scene&) {
        auto* a = GameObject::Create("a");
        AddProbe(a, "zero1", 0);
        AddProbe(a, "late", 5);
        auto* b = GameObject::Create("b");
        AddProbe(b, "early", -200);
        AddProbe(b, "zero2", 0);
        EXPECT_TRUE(g_log.empty()) << "nothing runs while the scene is being built";
        return true;
    });
    // Sorting goes across objects: "early" with -200 comes first although its object was created
    // second, and "late" with 5 comes last although it was added second. The two zeros keep the
    // order in which they were added. Each component gets its Awake and OnEnable together before
    // the next one awakens.
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.Awake", "early.OnEnable", "zero1.Awake", "zero1.OnEnable",
                                               "zero2.Awake", "zero2.OnEnable", "late.Awake", "late.OnEnable"}));
    g_log.clear();
    Step();
    // From here on the frame goes pass by pass: every Start comes before the first Update, and
    // every Update before the first LateUpdate, with the same sorting inside each pass.
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.Start", "zero1.Start", "zero2.Start", "late.Start",
                                               "early.Update", "zero1.Update", "zero2.Update", "late.Update",
                                               "early.LateUpdate", "zero1.LateUpdate", "zero2.LateUpdate",
                                               "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnlyWhenFirstActive) {
    GameObject* parent = nullptr;
    SceneManager::CreateScene("s", [&](Scene&) {
        parent = GameObject::Create("parent");
        parent->SetActive(false);
        // The child's own flag stays on; only its parent is inactive, and that alone holds back
        // the awakening.
        auto* child = GameObject::Create("child", &parent->GetTransform());
        AddProbe(child, "child");
        return true;
    });
    Step(3);
    EXPECT_TRUE(g_log.empty());
    // The callbacks run inside SetActive, without waiting for a frame, so the log can be compared
    // right after the call.
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"})) << "Awake runs once";
    g_log.clear();
    // Start is still outstanding here, because no frame has run since the child first became
    // active. Switching it off and on in between neither triggers Start nor loses it.
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateDuringUpdateAwakensAtOnceAndStartsNextFrame) {
    // The prefab is active, yet it does not awaken, because it lives in the template scene. Its
    // copy goes into the running scene and does awaken.
    GameObject* prefab = GameObject::CreateIn(SceneManager::TemplateScene(), "prefab");
    AddProbe(prefab, "spawned");
    SceneManager::CreateScene("s");
    Probe* spawner = AddProbe(GameObject::Create("holder"), "spawner");
    Step();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "spawned.Awake"), 0) << "templates never run";
    g_log.clear();

    spawner->spawnTemplate = prefab;
    Step();
    // The copy awakens in the middle of the spawner's Update and already logs as "spawned", so the
    // registered label was copied before Awake ran. It gets no LateUpdate in this frame, since it
    // has not started yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Update", "spawned.Awake", "spawned.OnEnable",
                                               "spawner.LateUpdate"}));
    g_log.clear();
    Step();
    // The copy's Start comes before any Update of this frame. With equal orders the spawner, which
    // is older, then stays ahead of it in both passes.
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawned.Start", "spawner.Update", "spawned.Update",
                                               "spawner.LateUpdate", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneManager::CreateScene("s");
    auto* go = GameObject::Create("doomed");
    Probe* probe = AddProbe(go, "doomed");
    Ref<Probe> ref(probe);
    Step();

    class Killer : public Component {
    public:
        GameObject* target = nullptr;
        bool seenAlive = false;
        void Update() override {
            if (!target) return;
            Destroy(target);
            // This has to be read inside the frame: after Step the object is gone, and a handle
            // checked there could not show that it was still alive just after Destroy.
            seenAlive = static_cast<bool>(Ref<GameObject>(target));
            // Clearing the raw pointer keeps the next Update from using an object that was
            // destroyed at the end of this frame.
            target = nullptr;
        }
    };
    // Unregistered helper components are fine as long as nobody instantiates them.
    auto* killerObject = GameObject::Create("killer");
    auto* killer = killerObject->AddComponent<Killer>();
    killer->target = go;
    g_log.clear();
    Step();  // the killer starts and runs its first update in this frame
    EXPECT_TRUE(killer->seenAlive) << "a destroyed object stays until the end of the frame";
    EXPECT_FALSE(ref) << "the handle is empty once the object is gone";
    // The killer logs nothing, so the end of the log belongs to the doomed object: its own
    // LateUpdate has passed, then OnDisable and OnDestroy close the frame.
    EXPECT_EQ(g_log.back(), "doomed.OnDestroy");
    EXPECT_EQ(g_log[g_log.size() - 2], "doomed.OnDisable");
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsItsObject) {
    SceneManager::CreateScene("s");
    auto* go = GameObject::Create("host");
    Probe* doomed = AddProbe(go, "doomed");
    AddProbe(go, "stays");
    Ref<Probe> ref(doomed);
    g_log.clear();
    // Outside a frame there is nothing to wait for, so the component goes within this call and the
    // handle is empty on the next line without a Step.
    Destroy(doomed);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_log, (std::vector<std::string>{"doomed.OnDisable", "doomed.OnDestroy"}));
    ASSERT_EQ(go->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Probe>()->label, "stays");

    // A component and then its object destroyed in one frame: both go, once each.
    class Killer : public Component {
    public:
        Probe* component = nullptr;
        void Update() override {
            if (!component) return;
            Destroy(component);
            // The component can still be asked for its object after it was itself destroyed,
            // because inside a frame the removal waits for the frame's end.
            Destroy(&component->GetGameObject());
            component = nullptr;
        }
    };
    Ref<GameObject> host(go);
    // Only "stays" is left on the host, so GetComponent returns that probe.
    GameObject::Create("killer")->AddComponent<Killer>()->component = go->GetComponent<Probe>();
    g_log.clear();
    Step();
    EXPECT_FALSE(host);
    // The component is reached twice, by its own request and as part of its object, so the exact
    // count matters: a second OnDestroy would make it 2.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "stays.OnDestroy"), 1);
}

TEST_F(LifecycleTest, FixedStepsRunBeforeStartAndUpdateAtTheirOwnRate) {
    SceneManager::CreateScene("s");
    AddProbe(GameObject::Create("p"), "p")->logFixed = true;
    // This frame lasts 1/60 s, about 0.0167, which is below the step length of 0.02, so all of it
    // is carried into the next frame.
    Step();  // Start frame: fixed steps only for started components
    g_log.clear();
    Step(1, 0.05f);  // 1/60 carried over + 0.05 = three fixed steps of 0.02
    ASSERT_GE(g_log.size(), 4u);
    EXPECT_EQ(g_log[0], "p.FixedUpdate");
    // The time available is 0.0167 + 0.05 = 0.0667, enough for three steps of 0.02 with about
    // 0.0067 left over. The log then holds three fixed steps, the Update and the LateUpdate, which
    // puts Update second from the end.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.FixedUpdate"), 3);
    EXPECT_EQ(g_log[g_log.size() - 2], "p.Update");
    // At scale 0 no game time is added, so the remaining 0.0067 never reaches 0.02, however many
    // frames run.
    Time::SetTimeScale(0);
    g_log.clear();
    Step(5);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.FixedUpdate"), 0) << "fixed steps follow game time";
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndTakesEffectAtFrameEnd) {
    SceneManager::SetBuildList({
        {"start",
         [](Scene&) {
             auto* keep = GameObject::Create("keep");
             AddProbe(keep, "keep");
             // Called while the scene is still being built, this moves the object to the
             // persistent scene before it has awakened. The checks below make sure that it is
             // found there, keeps updating and is not destroyed with the scene.
             DontDestroyOnLoad(keep);
             AddProbe(GameObject::Create("local"), "local");
             return true;
         }},
        {"gameplay",
         [](Scene&) {
             AddProbe(GameObject::Create("level"), "level");
             return true;
         }},
    });
    // Outside a frame the load is carried out at once, so the Step after it already runs the new
    // scene and starts its probes.
    ASSERT_TRUE(SceneManager::LoadScene(0));
    Step();
    g_log.clear();

    class Loader : public Component {
        void Update() override { SceneManager::LoadScene(1); }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    g_log.clear();
    Step();  // the loader starts and requests the load in its first update
    EXPECT_EQ(SceneManager::ActiveScene()->BuildIndex(), 1);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "local.OnDestroy"), g_log.end());
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "keep.OnDestroy"), g_log.end());
    // The old scene ran its whole frame before it went: its LateUpdate came before the destruction.
    auto late = std::find(g_log.begin(), g_log.end(), "local.LateUpdate");
    auto gone = std::find(g_log.begin(), g_log.end(), "local.OnDestroy");
    auto awake = std::find(g_log.begin(), g_log.end(), "level.Awake");
    // The iterators point into one log, so comparing them compares times: the last pass of the old
    // scene, then its destruction, then the awakening of the new scene.
    EXPECT_LT(late, gone);
    EXPECT_LT(gone, awake);
    EXPECT_NE(SceneManager::PersistentScene().Find("keep"), nullptr);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "keep.Update"), g_log.end())
        << "an object made persistent while its scene was built still runs";
}

TEST_F(LifecycleTest, SceneLoadAskedForWhileAnotherLoadsFollowsIt) {
    class LoadsNext : public Component {
        void Awake() override { EXPECT_TRUE(SceneManager::LoadScene(1)); }
    };
    SceneManager::SetBuildList({
        {"start",
         [](Scene&) {
             // The bootstrap object is created first, so its Awake asks for the second scene while
             // "local" is still asleep. This lets the test see whether the remaining awakenings
             // are finished before the switch.
             GameObject::Create("bootstrap")->AddComponent<LoadsNext>();
             AddProbe(GameObject::Create("local"), "local");
             return true;
         }},
        {"gameplay",
         [](Scene&) {
             AddProbe(GameObject::Create("level"), "level");
             return true;
         }},
    });
    ASSERT_TRUE(SceneManager::LoadScene(0));  // outside a frame
    ASSERT_NE(SceneManager::ActiveScene(), nullptr);
    // One LoadScene call has gone through both scenes by now: the request made in Awake was queued
    // and carried out before the outer call returned.
    EXPECT_EQ(SceneManager::ActiveScene()->BuildIndex(), 1);
    EXPECT_EQ(SceneManager::LastLoadedBuildIndex(), 1);
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    // There is no Start or Update in this list, because no frame ran between the two loads.
    // "local" was enabled, so it gets OnDisable before OnDestroy even though it never started.
    EXPECT_EQ(g_log, (std::vector<std::string>{"local.Awake", "local.OnEnable", "local.OnDisable", "local.OnDestroy",
                                               "level.Awake", "level.OnEnable"}))
        << "the first scene woke completely before it went";
}

TEST_F(LifecycleTest, PauseReachesActiveComponentsInOrder) {
    SceneManager::CreateScene("s");
    AddProbe(GameObject::Create("b"), "b", 0);
    // Added second but with order -10, so this one has to be told first, both on pausing and on
    // resuming.
    AddProbe(GameObject::Create("a"), "a", -10);
    auto* off = GameObject::Create("off");
    AddProbe(off, "off");
    // This probe has already awakened and been enabled, so only its inactive object keeps it out
    // of the notifications.
    off->SetActive(false);
    g_log.clear();
    Application::SetPaused(true);
    Application::SetPaused(true);  // no second notification
    Application::SetPaused(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakensButIsNotEnabledOrUpdated) {
    SceneManager::CreateScene("s", [](Scene&) {
        Probe* p = AddProbe(GameObject::Create("p"), "p");
        // Disabled before the builder returns, thus before anything awakens. Awake does not depend
        // on the enabled flag, but OnEnable, Start and the per-frame steps do.
        p->SetEnabled(false);
        return true;
    });
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake"}));
}

class Linker : public Component {
    SEASIDE_TYPE(Linker, Component)

public:
    Ref<GameObject> other;
    int authored = 0;
    // Not registered, so a copy begins with the initial 0 and not with the value of its source.
    int runtimeCounter = 0;
};


TEST_F(LifecycleTest, InstantiateCopiesAuthoredFieldsAndRemapsInternalReferences) {
    SceneManager::CreateScene("s");
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->GetTransform());
    auto* outside = GameObject::Create("outside");
    (void)outside;
    auto* link = root->AddComponent<Linker>();
    // The target lies inside the tree that gets copied, so the copied handle has to point to the
    // copy's own child and not back to this one.
    link->other = child;
    link->authored = 7;
    link->runtimeCounter = 99;
    Probe* probe = AddProbe(child, "child");
    probe->order = 3;

    GameObject* copy = Instantiate(*root, Vector3(1, 2, 3), Quat::Identity);
    auto* copyLink = copy->GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_EQ(copyLink->authored, 7);
    EXPECT_EQ(copyLink->runtimeCounter, 0) << "run-time state starts fresh";
    ASSERT_TRUE(copyLink->other);
    EXPECT_NE(copyLink->other.Get(), child);
    // Being different from the old child is not enough; the parent check proves that the handle
    // leads to the child of this very copy.
    EXPECT_EQ(copyLink->other->GetTransform().Parent(), &copy->GetTransform());
    // The order 3 was set on the child's probe, which shows that fields are copied through the
    // whole tree and not just on the root.
    EXPECT_EQ(copy->GetComponentInChildren<Probe>()->order, 3);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
}

}  // namespace

// Instantiation copies these two fields; the spawned probe needs the label to be recognised in the
// log.
SEASIDE_REGISTER(Probe) { t.Field("label", &Probe::label).Field("order", &Probe::order); }

SEASIDE_REGISTER(Linker) { t.Field("other", &Linker::other).Field("authored", &Linker::authored); }

}  // namespace seaside
