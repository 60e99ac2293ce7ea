// Per-frame steps are opt-in: which components run FixedUpdate, Update and LateUpdate as they are
// enabled, disabled, deactivated, reparented and destroyed, and the cached active-in-hierarchy flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks which components take part in the FixedUpdate, Update and LateUpdate passes, and how this
// changes while the world changes. Tickers write each step to this shared list, and the tests
// compare the list of a whole frame, so an extra, a missing and a misplaced call all show.
// Components have to go through a start frame before their steps are compared, which is why tests
// step once after adding them. The last test records no steps and reads the active-in-hierarchy
// flag directly after each change.
std::vector<std::string> g_steps;

// Overrides Update and LateUpdate only.
class Ticker : public Component {
    SEASIDE_TYPE(Ticker, Component)

public:
    std::string label = "ticker";
    int order = 0;
    int CreationOrder() const override { return order; }
    void Update() override { g_steps.push_back(label + ".Update"); }
    void LateUpdate() override { g_steps.push_back(label + ".LateUpdate"); }
};

// Registered, overrides nothing; subclasses below are not registered themselves.
class Quiet : public Component {
    SEASIDE_TYPE(Quiet, Component)
};

// A registered subclass that inherits Ticker's steps without overriding them.
class InheritedTicker : public Ticker {
    SEASIDE_TYPE(InheritedTicker, Ticker)
};

class StepMembershipTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_steps.clear();
        SceneManager::CreateScene("s");
    }
    static Ticker* AddTicker(GameObject* go, std::string label, int order = 0) {
        // In the running scene of this fixture the component is set up inside this call, before
        // its order is assigned, and yet the order applies in the frames that follow.
        auto* t = go->AddComponent<Ticker>();
        t->label = std::move(label);
        t->order = order;
        return t;
    }
    // The steps of one frame, then cleared.
    static std::vector<std::string> Frame() {
        // Clearing comes first, so entries from earlier steps do not show up. The result is a copy
        // and stays unchanged by the next frame.
        g_steps.clear();
        Step();
        return g_steps;
    }
};

TEST_F(StepMembershipTest, StepsComeFromTheTypeThatOverridesThem) {
    // An unregistered class reports its registered base's type, which overrides nothing: it still
    // runs the steps it overrides itself.
    class UnregisteredFixed : public Quiet {
        void FixedUpdate() override { g_steps.push_back("unregistered.FixedUpdate"); }
        void Update() override { g_steps.push_back("unregistered.Update"); }
    };
    GameObject::Create("a")->AddComponent<UnregisteredFixed>();
    GameObject::Create("b")->AddComponent<InheritedTicker>()->label = "inherited";
    GameObject::Create("c")->AddComponent<Quiet>();
    Step();  // Start frame
    g_steps.clear();
    // The start frame left 1/60 s, so the total is 0.0167 + 0.02 = 0.0367: one step of 0.02, with
    // the rest too short for a second.
    Step(1, 0.02f);  // one fixed step
    // The unregistered class runs both steps it overrides, the inherited ticker runs its base's
    // two, and the quiet component adds nothing. Equal orders keep the order of creation.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"unregistered.FixedUpdate", "unregistered.Update", "inherited.Update",
                                                 "inherited.LateUpdate"}));
}

TEST_F(StepMembershipTest, ComponentsLeaveAtOnceAndJoinAtTheNextPass) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    // With order -1 this ticker comes before b in each pass, so a b that returns to the wrong
    // place would be noticed.
    Ticker* a = AddTicker(GameObject::Create("a"), "a", -1);
    Ticker* b = AddTicker(child, "b");
    Step();
    ASSERT_EQ(Frame(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    struct Case {
        const char* what;
        // Each change is paired with its undo, which must restore the starting state, because all
        // cases run one after another on the same objects.
        std::function<void()> change, undo;
    };
    GameObject* inactiveHolder = GameObject::Create("inactive holder");
    inactiveHolder->SetActive(false);
    // These are four ways to take b out of the steps: its own flag, its object's, its parent's,
    // and a move under an object that is already inactive. In the last two neither b nor its
    // object is switched off.
    const Case cases[] = {
        {"component disabled", [&] { b->SetEnabled(false); }, [&] { b->SetEnabled(true); }},
        {"object deactivated", [&] { child->SetActive(false); }, [&] { child->SetActive(true); }},
        {"parent deactivated", [&] { parent->SetActive(false); }, [&] { parent->SetActive(true); }},
        {"moved under an inactive parent", [&] { child->GetTransform().SetParent(&inactiveHolder->GetTransform()); },
         [&] { child->GetTransform().SetParent(&parent->GetTransform()); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Update", "a.LateUpdate"})) << c.what;
        c.undo();
        // After the undo, b has to be back in both passes and behind a, not merely present.
        EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}))
            << c.what << ", undone";
    }

    // Within a frame: disabled by an earlier component it stops at once; enabled again it runs from
    // the next pass (its LateUpdate), in its own place of the order.
    class Switcher : public Component {
    public:
        Ticker* target = nullptr;
        bool enable = false;
        // Order -2 puts the switcher ahead of a (-1) and b (0), so it acts after the update pass
        // has begun but before b has had its turn.
        int CreationOrder() const override { return -2; }
        void Update() override {
            if (target) target->SetEnabled(enable);
            // Emptied after one use, so a switch happens just in the frame for which the test set
            // a target.
            target = nullptr;
        }
    };
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    Step();  // the switcher starts
    switcher->target = b;
    // Disabled before its turn, b misses the Update of this very frame and the LateUpdate too.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    switcher->target = b;
    switcher->enable = true;
    // Enabled during the update pass, b does not join that pass even though its turn was still to
    // come. It appears from LateUpdate on, behind a.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "b.LateUpdate"}));
    (void)a;
}

TEST_F(StepMembershipTest, ADestroyedComponentRunsToTheEndOfItsFrameAndThenNeverAgain) {
    Ticker* doomed = AddTicker(GameObject::Create("doomed"), "doomed");
    AddTicker(GameObject::Create("stays"), "stays");
    Step();
    Destroy(&doomed->GetGameObject());  // outside a frame: at once
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stays.Update", "stays.LateUpdate"}));

    class Killer : public Component {
    public:
        GameObject* target = nullptr;
        // The killer updates before both tickers, so the target is already marked for destruction
        // when its own Update is due, and it must run all the same.
        int CreationOrder() const override { return -1; }
        void Update() override {
            if (target) Destroy(target);
            target = nullptr;
        }
    };
    Ticker* next = AddTicker(GameObject::Create("next"), "next");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    Step();
    killer->target = &next->GetGameObject();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stays.Update", "next.Update", "stays.LateUpdate", "next.LateUpdate"}))
        << "destruction waits for the end of the frame";
    // The second frame shows that the destroyed ticker has left both passes for good while the
    // other goes on undisturbed.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stays.Update", "stays.LateUpdate"}));
}

TEST_F(StepMembershipTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", &middle->GetTransform());
    GameObject* other = GameObject::Create("other");

    struct Case {
        const char* what;
        std::function<void()> act;
        bool middleActive, leafActive;
    };
    // The cases build on one another: each starts from the hierarchy its predecessor left. "root
    // on, leaf still off", for instance, needs the two before it, so their order must not change.
    const Case cases[] = {
        {"all active", [] {}, true, true},
        {"root off", [&] { root->SetActive(false); }, false, false},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
        {"root on, leaf still off", [&] { root->SetActive(true); }, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true},
        {"other off, middle moved under it", [&] {
             other->SetActive(false);
             middle->GetTransform().SetParent(&other->GetTransform());
         }, false, false},
        {"middle moved to the top", [&] { middle->GetTransform().SetParent(nullptr); }, true, true},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(middle->ActiveInHierarchy(), c.middleActive) << c.what;
        // Checking both levels each time shows that a change reaches further than the direct
        // child, and that the leaf's own flag is not lost under an inactive ancestor.
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafActive) << c.what;
    }

    // A copy of an inactive subtree keeps its own flags and takes its new parent's.
    leaf->SetActive(false);
    // At this point the middle object is active at the top level, its leaf is switched off and the
    // new parent is inactive, so the copy starts out inactive in the hierarchy.
    GameObject* copy = Instantiate(*middle, &other->GetTransform());
    other->SetActive(true);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // Switching the parent on activates the copy but not its child, whose own flag was copied as
    // off.
    EXPECT_FALSE(copy->GetTransform().GetChild(0)->GetGameObject().ActiveInHierarchy());
}

}  // namespace

// The field lists are empty because no test here copies a ticker; the one Instantiate call copies
// objects without any of these components.
SEASIDE_REGISTER(Ticker) {}
SEASIDE_REGISTER(Quiet) {}
SEASIDE_REGISTER(InheritedTicker) {}

}  // namespace seaside
