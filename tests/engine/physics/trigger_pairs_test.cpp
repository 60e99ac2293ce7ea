// Trigger pairs: found every physics step, delivered after it to both objects, once per enter and
// exit, in the colliders' creation order; a collider that leaves the world leaves its volumes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "physics_test_world.h"

namespace seaside {

SEASIDE_REGISTER(test::PtRecorder) {}

namespace {

using Log = std::vector<std::string>;

class TriggerPairsTest : public test::PhysicsTest {
protected:
    static void IgnoreLayer5() { Physics::IgnoreLayerCollision(0, 5); }
};

TEST_F(TriggerPairsTest, EntersAndExitsOnceEachInCreationOrder) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider* b = Sphere("B", {10, 0, 0}, 0.5f, false);
    SphereCollider* a = Sphere("A", {-10, 0, 0}, 0.5f, false);
    FixedStep();
    EXPECT_TRUE(TakeLog().empty());

    // Moved by hand between steps: the step reads the poses wherever they are now.
    a->GetTransform().SetPosition({0.5f, 0, 0});
    b->GetTransform().SetPosition({-0.5f, 0, 0});
    EXPECT_TRUE(TakeLog().empty()) << "nothing is sent before the step";
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-B", "enter B<-Volume", "enter Volume<-A", "enter A<-Volume"}));
    Step(5);
    EXPECT_TRUE(TakeLog().empty()) << "staying inside sends nothing";

    a->GetTransform().SetPosition({0, 10, 0});
    b->GetTransform().SetPosition({0, -10, 0});
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"exit Volume<-B", "exit B<-Volume", "exit Volume<-A", "exit A<-Volume"}));
    FixedStep();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerPairsTest, APairNeedsATriggerCollidingLayersAndTwoObjects) {
    struct Case {
        const char* name;
        bool firstTrigger, secondTrigger;
        int secondLayer;
        bool pairs;
    };
    const Case cases[] = {
        {"trigger and solid", true, false, 0, true},
        {"two triggers", true, true, 0, true},
        {"two solids", false, false, 0, false},
        {"ignored layers", true, false, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        test::g_triggerLog.clear();
        SceneManager::CreateScene("pairs");
        IgnoreLayer5();
        Box("First", {0, 0, 0}, {2, 2, 2}, c.firstTrigger);
        Sphere("Second", {0.5f, 0, 0}, 0.5f, c.secondTrigger)->GetGameObject().SetLayer(c.secondLayer);
        FixedStep();
        EXPECT_EQ(TakeLog().size(), c.pairs ? 2u : 0u);
    }
    // Two colliders of one object never pair.
    BoxCollider* own = Box("Own", {20, 0, 0}, {2, 2, 2}, true);
    own->GetGameObject().AddComponent<SphereCollider>();
    FixedStep();
    EXPECT_TRUE(TakeLog().empty());
}

// The broadphase must find exactly the pairs that testing every pair finds: shapes of every kind and size
// (some much bigger than the others), triggers and solids, on a few layers.
TEST_F(TriggerPairsTest, TheBroadphaseFindsExactlyThePairsOfTheFullTest) {
    Random::InitState(7);
    Physics::IgnoreLayerCollision(1, 2);
    for (int i = 0; i < 400; ++i) {
        const Vector3 at(Random::Range(-30.0f, 30.0f), Random::Range(-3.0f, 3.0f),
                         Random::Range(-30.0f, 30.0f));
        const bool trigger = i % 3 == 0;
        Collider* collider = nullptr;
        switch (i % 4) {
            case 0:
                collider = Sphere("s", at, Random::Range(0.1f, 3.0f), trigger, false);
                break;
            case 1:
                collider =
                    Box("b", at, {Random::Range(0.1f, 6.0f), 1, Random::Range(0.1f, 6.0f)}, trigger, false);
                break;
            case 2: {
                auto* capsule = Object("c", at, false)->AddComponent<CapsuleCollider>();
                capsule->SetIsTrigger(trigger);
                capsule->SetDirection(i % 3);
                collider = capsule;
                break;
            }
            default:
                collider = Box("big", at, {Random::Range(10.0f, 50.0f), 2, 4}, trigger, false);
                break;
        }
        collider->GetTransform().SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
        collider->GetGameObject().SetLayer(i % 3);
    }
    PhysicsWorld::Get().Step();
    PhysicsWorld::Get().DispatchEvents();
    EXPECT_GT(PhysicsWorld::Get().PairCount(), 100u);
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), PhysicsWorld::Get().CountPairsWithoutBroadphase());
}

// The broadphase keeps the pairs of colliders that did not change and only re-pairs those that
// moved: over many steps of small moves (inside the enlarged boxes), jumps, turns, colliders
// becoming triggers or solids, changing layers, leaving and coming back, and layer pairs switched
// off and on, it must always hold exactly the pairs that testing every pair finds.
TEST_F(TriggerPairsTest, MovingCollidersKeepExactlyThePairsOfTheFullTest) {
    const float margins[] = {0.0f, 0.2f, 3.0f};
    for (const float margin : margins) {
        SCOPED_TRACE(margin);
        Application::Reset();
        SceneManager::CreateScene("moving");
        Random::InitState(11);
        PhysicsWorld::Get().SetProxyMargin(margin);
        std::vector<Collider*> colliders;
        for (int i = 0; i < 120; ++i) {
            const Vector3 at(Random::Range(-12.0f, 12.0f), 0, Random::Range(-12.0f, 12.0f));
            Collider* c = i % 2 ? static_cast<Collider*>(Sphere("s", at, Random::Range(0.3f, 2.0f), i % 3 == 0, false))
                                : Box("b", at, {Random::Range(0.3f, 4.0f), 1, Random::Range(0.3f, 4.0f)}, i % 3 == 0,
                                      false);
            c->GetGameObject().SetLayer(i % 3);
            colliders.push_back(c);
        }
        for (int step = 0; step < 120; ++step) {
            for (Collider* c : colliders) {
                Transform& t = c->GetTransform();
                const int what = Random::Range(0, 40);
                if (what < 20) t.SetPosition(t.Position() + Vector3(Random::Range(-0.1f, 0.1f), 0, Random::Range(-0.1f, 0.1f)));
                else if (what == 20) t.SetPosition({Random::Range(-12.0f, 12.0f), 0, Random::Range(-12.0f, 12.0f)});
                else if (what == 21) t.SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
                else if (what == 22) c->SetIsTrigger(!c->IsTrigger());
                else if (what == 23) c->GetGameObject().SetLayer(Random::Range(0, 3));
                else if (what == 24) c->SetEnabled(!c->Enabled());
            }
            if (step % 30 == 10) Physics::IgnoreLayerCollision(1, 2);
            if (step % 30 == 25) Physics::IgnoreLayerCollision(1, 2, false);
            PhysicsWorld::Get().Step();
            PhysicsWorld::Get().DispatchEvents();
            ASSERT_TRUE(PhysicsWorld::Get().PairsMatchFullTest()) << "after step " << step;
        }
    }
}

TEST_F(TriggerPairsTest, ShapesFollowTheWorldScale) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* parent = Object("Parent", {3, 0, 0}, false);
    SphereCollider* ball = Sphere("Ball", {3, 0, 0}, 0.5f, false);
    ball->GetTransform().SetParent(&parent->GetTransform());
    FixedStep();
    EXPECT_TRUE(TakeLog().empty()) << "radius 0.5 at 3 does not reach the volume's face at 1";
    parent->GetTransform().SetLocalScale({5, 1, 1});  // the largest axis scales a sphere
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Ball", "enter Ball<-Volume"}));
}

// A collider that leaves the world while inside a volume sends its exit; back in, it enters at the
// next step.
TEST_F(TriggerPairsTest, LeavingTheWorldInsideAVolumeSendsTheExit) {
    struct Case {
        const char* name;
        void (*leave)(SphereCollider&);
        void (*comeBack)(SphereCollider&);
    };
    const Case cases[] = {
        {"collider disabled", [](SphereCollider& s) { s.SetEnabled(false); },
         [](SphereCollider& s) { s.SetEnabled(true); }},
        {"object deactivated", [](SphereCollider& s) { s.GetGameObject().SetActive(false); },
         [](SphereCollider& s) { s.GetGameObject().SetActive(true); }},
        {"moved to a layer the volume ignores", [](SphereCollider& s) { s.GetGameObject().SetLayer(5); },
         [](SphereCollider& s) { s.GetGameObject().SetLayer(0); }},
        {"object destroyed", [](SphereCollider& s) { Destroy(&s.GetGameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        test::g_triggerLog.clear();
        SceneManager::CreateScene("leaving");
        IgnoreLayer5();
        Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
        SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f, false);
        FixedStep();
        TakeLog();
        c.leave(*ball);
        Step(2);
        const Log log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "exit Volume<-Ball");
        EXPECT_EQ(std::count(log.begin(), log.end(), "exit Volume<-Ball"), 1);
        EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
        if (!c.comeBack) continue;
        c.comeBack(*ball);
        FixedStep();
        EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Ball", "enter Ball<-Volume"}));
    }
}

// Handlers that destroy, deactivate or move things while the notifications are sent.
class PtDisruptor : public Component {
    SEASIDE_TYPE(PtDisruptor, Component)

public:
    Ref<GameObject> victim;
    void OnTriggerEnter(Collider& other) override {
        if (GameObject* v = victim.Get()) v->SetActive(false);  // its exit joins the running dispatch
        other.GetTransform().SetPosition({100, 0, 0});
        Destroy(&other.GetGameObject());
    }
};

TEST_F(TriggerPairsTest, HandlersMayDeactivateDestroyAndMoveDuringTheDispatch) {
    BoxCollider* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider* bystander = Sphere("Bystander", {0, 0.5f, 0}, 0.5f, false);
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Bystander", "enter Bystander<-Volume"}));
    volume->GetGameObject().AddComponent<PtDisruptor>()->victim.Reset(&bystander->GetGameObject());
    Sphere("Intruder", {0, -0.5f, 0}, 0.5f, false);
    FixedStep();
    // The volume's recorder hears the intruder, then the disruptor deactivates the bystander, whose
    // exits are sent at once, to both sides (a deactivated object still hears the exits its
    // deactivation caused); the intruder, destroyed at the end of the frame, leaves then, unheard by
    // its own dying components.
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Intruder", "exit Volume<-Bystander", "exit Bystander<-Volume",
                              "enter Intruder<-Volume", "exit Volume<-Intruder"}));
    FixedStep();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 1u);
}

// Outside a frame destruction is immediate: a handler that destroys a collider which was already
// inside still lets the volume hear its exit before it is gone.
class PtDestroyer : public Component {
    SEASIDE_TYPE(PtDestroyer, Component)

public:
    Ref<GameObject> victim;
    void OnTriggerEnter(Collider&) override {
        if (GameObject* v = victim.Get()) Destroy(v);
    }
};

TEST_F(TriggerPairsTest, AColliderDestroyedByAHandlerOutsideAFrameStillExits) {
    BoxCollider* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider* resident = Sphere("Resident", {0, 0.5f, 0}, 0.5f, false);
    PhysicsWorld::Get().Step();
    PhysicsWorld::Get().DispatchEvents();
    TakeLog();
    volume->GetGameObject().AddComponent<PtDestroyer>()->victim.Reset(&resident->GetGameObject());
    Sphere("Newcomer", {0, -0.5f, 0}, 0.5f, false);
    PhysicsWorld::Get().Step();
    PhysicsWorld::Get().DispatchEvents();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Newcomer", "exit Volume<-Resident", "enter Newcomer<-Volume"}));
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 1u);
}

TEST_F(TriggerPairsTest, TheWorldResetDropsEverything) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f, false);
    FixedStep();
    const ColliderHandle stale = ball->Handle();
    Application::Reset();
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Get().Resolve(stale), nullptr);
    SceneManager::CreateScene("again");
    Sphere("New", {0, 0, 0}, 0.5f, false);
    EXPECT_EQ(PhysicsWorld::Get().Resolve(stale), nullptr) << "a reused slot is not the old collider";
}

}  // namespace

SEASIDE_REGISTER(PtDisruptor) {}
SEASIDE_REGISTER(PtDestroyer) {}

}  // namespace seaside
