// Unlockable objects and lock objects: what they show at load and on unlock, and which of their
// wired events fire.
#include "game/economy/unlockable_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/economy/unlockable_lock_object.h"
#include "game/persistence/scene_objects_data_loader.h"
#include "unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

// Counts the wired events of an unlockable object.
struct UnlockCounts {
    // Counts unlocks that were already in force when the object loaded; `runtime` counts those
    // that happen afterwards.
    int loaded = 0;
    int runtime = 0;
    void Attach(UnlockableObject& object) {
        // The lambdas hold `this` and the keys are made from its address, so a counter has to stay
        // where it is while the object can still raise events.
        object.OnUnlocked_Loaded.AddListener(SubscriptionKey::Of(this, 1), [this] { ++loaded; });
        object.OnUnlocked_Runtime.AddListener(SubscriptionKey::Of(this, 2), [this] { ++runtime; });
    }
};

// Some tests call Load themselves, others leave it to a scene loader. The lists and flags are
// reached by field name through the registry, so a renamed field breaks these helpers at run time,
// not at compile time.
class UnlockableObjectTest : public test::UnlockableWorldTest {
protected:
    // An object following `id` with a child to activate and one to deactivate.
    template <class T = UnlockableObject>
    T& AddObject(const std::string& name, const std::string& id) {
        GameObject* root = GameObject::Create(name);
        T* object = root->AddComponent<T>();
        object->SetUnlockableId(id);
        // Both list objects are created without a parent, so hiding the root says nothing about
        // them and each is checked on its own.
        GameObject* shown = GameObject::Create(name + " shown");
        GameObject* hidden = GameObject::Create(name + " hidden");
        // The activate object starts shown and this one hidden, the look of an unlocked object, so
        // applying the default locked state visibly flips both.
        hidden->SetActive(false);
        Registry::SetField(*object, "_objectsToActivate", std::vector<Ref<GameObject>>{shown});
        Registry::SetField(*object, "_objectsToDeactivate", std::vector<Ref<GameObject>>{hidden});
        return *object;
    }

    static bool Shown(const UnlockableObject& object) { return object.GetGameObject().ActiveSelf(); }
    static bool ActivateListShown(const UnlockableObject& object) {
        return List(object, "_objectsToActivate");
    }
    static bool DeactivateListShown(const UnlockableObject& object) {
        return List(object, "_objectsToDeactivate");
    }

private:
    static bool List(const UnlockableObject& object, const char* field) {
        std::vector<Ref<GameObject>> list;
        Registry::GetField(const_cast<UnlockableObject&>(object), field, list);
        return list.at(0)->ActiveSelf();
    }
};

TEST_F(UnlockableObjectTest, LoadedAndRunTimeUnlocksRaiseTheirOwnEvents) {
    // The second argument of Unlockable makes "Old" unlocked from the start, without a saved
    // state.
    UnlockableManager& manager = CreateManager({Unlockable("Old", true), Unlockable("New")});
    auto& old = AddObject("old", "Old");
    auto& fresh = AddObject("fresh", "New");
    UnlockCounts oldCounts, freshCounts;
    // Listeners go in before Load, since Load itself raises the loaded event.
    oldCounts.Attach(old);
    freshCounts.Attach(fresh);

    old.Load();
    fresh.Load();
    EXPECT_EQ(oldCounts.loaded, 1);
    EXPECT_EQ(oldCounts.runtime, 0);
    EXPECT_TRUE(Shown(old));
    EXPECT_FALSE(Shown(fresh));
    EXPECT_EQ(freshCounts.loaded + freshCounts.runtime, 0) << "nothing fires while locked";

    manager.UnlockObject("New");
    EXPECT_TRUE(Shown(fresh));
    EXPECT_EQ(freshCounts.runtime, 1);
    EXPECT_EQ(freshCounts.loaded, 0);
    manager.UnlockObject("New");
    EXPECT_EQ(freshCounts.runtime, 1) << "the unlock applies once";
}

TEST_F(UnlockableObjectTest, InvertFlagsDecideWhatTheLockedStateTouches) {
    // Each object starts with its activate list shown and its deactivate list hidden, so a list
    // that the locked state leaves untouched keeps a state the locked state would not give it.
    struct Shows {
        bool self, activateList, deactivateList;
        bool operator==(const Shows&) const = default;
    };
    struct Case {
        const char* name;
        bool activateSelf, invertActivate, invertDeactivate;
        bool startsShown;
        Shows locked, unlocked;
    };
    // The locked state normally hides the object and its activate list and shows the deactivate
    // list. Each flag turned off removes one of these: with invertActivate false the activate list
    // stays shown, with invertDeactivate false the other stays hidden. Unlocking ends in the same
    // list states in all four cases.
    const Case cases[] = {
        {"defaults", true, true, true, true, {false, false, true}, {true, true, false}},
        {"activate list kept while locked", true, false, true, true, {true, true, true}, {true, true, false}},
        {"deactivate list kept while locked",
         true,
         true,
         false,
         true,
         {false, false, false},
         {true, true, false}},
        {"self never touched", false, true, true, false, {false, false, true}, {false, true, false}},
    };
    CreateManager({Unlockable("X")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = AddObject(c.name, "X");
        // The case that never touches self starts hidden: it would turn shown on unlocking if
        // _activateSelf were ignored.
        object.GetGameObject().SetActive(c.startsShown);
        Registry::SetField(object, "_activateSelf", c.activateSelf);
        Registry::SetField(object, "_invertActivateActions", c.invertActivate);
        Registry::SetField(object, "_invertDeactivateActions", c.invertDeactivate);
        const auto shows = [&] {
            return Shows{Shown(object), ActivateListShown(object), DeactivateListShown(object)};
        };
        object.Load();
        EXPECT_TRUE(shows() == c.locked);
        // The state is applied directly rather than through the manager, so "X" stays locked there
        // and the next case also loads as locked.
        object.ApplyUnlockedState();
        EXPECT_TRUE(shows() == c.unlocked);
    }
}

TEST_F(UnlockableObjectTest, TheSceneLoaderAppliesSavedStatesToInactiveObjectsToo) {
    // Saved states go in before the manager is created, so that it starts with "Shelf" unlocked.
    SaveStates({{"Shelf", {{"Unlocked", true}}}});
    CreateManager({Unlockable("Shelf"), Unlockable("Area")});
    UnlockableObject* shelf = nullptr;
    UnlockableObject* area = nullptr;
    SceneManager::CreateScene("gameplay", [&](Scene&) {
        shelf = &AddObject("shelf", "Shelf");
        shelf->GetGameObject().SetActive(false);  // authored hidden
        area = &AddObject("area", "Area");
        GameObject::Create("loader")->AddComponent<SceneObjectsDataLoader>();
        return true;
    });
    // Both objects started opposite to the expected result, the shelf hidden and the area shown,
    // so each check needs the loader to have acted.
    EXPECT_TRUE(Shown(*shelf));
    EXPECT_FALSE(Shown(*area));
}

TEST_F(UnlockableObjectTest, AnObjectDestroyedBeforeTheUnlockIsNotCalled) {
    UnlockableManager& manager = CreateManager({Unlockable("A")});
    UnlockCounts counts;
    SceneManager::CreateScene("gameplay", [&](Scene&) {
        counts.Attach(AddObject("object", "A"));
        return true;
    });
    // Load comes first, so the object has gone through its setup when it is destroyed. No step
    // runs between the Destroy and the unlock, so its callback has to be out of action at once.
    SceneManager::ActiveScene()->Find("object")->GetComponent<UnlockableObject>()->Load();
    Destroy(SceneManager::ActiveScene()->Find("object"));
    manager.UnlockObject("A");
    EXPECT_EQ(counts.runtime, 0);
}

// What quests and the attention camera see when an unlock propagates along a chain: the scene
// objects follow in the order of the unlocks, cause first, and every state is final before any of
// them runs. A quest waiting for B (it subscribes when it starts, after the scene loaded) runs after
// B's object appeared; anything the objects' wired responses queue (camera targets, effects) is
// queued A, B, C.
TEST_F(UnlockableObjectTest, AChainUnlocksSceneObjectsCauseFirstBeforeTheQuestWaitingForIt) {
    // Listed deepest first, so the database order is not what gives the order.
    UnlockableManager& manager = CreateManager(
        {Unlockable("C", false, {{"B"}}), Unlockable("B", false, {{"A"}}), Unlockable("A")});
    std::vector<std::string> seen;
    std::vector<UnlockableObject*> objects;
    SceneManager::CreateScene("gameplay", [&](Scene&) {
        // Creation order C, A, B gives objects[0] = C, objects[1] = A and objects[2] = B, which
        // the checks below rely on. It matches neither the database order nor the unlock order.
        for (const char* id : {"C", "A", "B"}) {
            UnlockableObject& object = AddObject(id, id);
            // `id` is copied because the loop variable is gone when the event fires; the key's
            // number, 0 to 2, tells the three listeners apart.
            object.OnUnlocked_Runtime.AddListener(SubscriptionKey::Of(&seen, objects.size()), [&, id] {
                // All three states must already be unlocked when the first object reacts;
                // otherwise its entry ends in " early" and the list below differs.
                bool allFinal = manager.IsObjectUnlocked("A") && manager.IsObjectUnlocked("B") &&
                                manager.IsObjectUnlocked("C");
                seen.push_back(std::string(id) + " shown" + (allFinal ? "" : " early"));
            });
            objects.push_back(&object);
        }
        GameObject::Create("loader")->AddComponent<SceneObjectsDataLoader>();
        return true;
    });
    manager.SubscribeToUnlockEvent(
        "B", UnlockableManager::Action(SubscriptionKey::Of(&seen), [&] {
            // A and B have to be shown by now. C is left out, since its object reacts only after
            // the subscribers of B.
            const bool causesShown = Shown(*objects[1]) && Shown(*objects[2]);
            seen.push_back(causesShown ? "quest for B completes" : "quest for B completes too early");
        }));
    // ObjectUnlocked comes last and only for "A", the id passed in; B and C, unlocked by
    // propagation, do not raise it.
    manager.ObjectUnlocked.Subscribe(SubscriptionKey::Of(&seen, 99),
                                     [&](const std::string& id) { seen.push_back("ObjectUnlocked " + id); });

    manager.UnlockObject("A");  // as a paid unlock spot does

    EXPECT_EQ(seen, (std::vector<std::string>{"A shown", "B shown", "quest for B completes", "C shown",
                                              "ObjectUnlocked A"}));
    EXPECT_TRUE(Shown(*objects[0]));
}

// A lock has two ids: unlocking the first shows it, unlocking the second removes it, and the
// second wins in either order. The helpers of the base fixture work unchanged because AddObject
// takes the object type as a parameter.
class UnlockableLockObjectTest : public UnlockableObjectTest {
protected:
    // A lock shown while "Reachable" is unlocked and "Bought" is not.
    UnlockableLockObject& AddLock() {
        auto& lock = AddObject<UnlockableLockObject>("lock", "Reachable");
        lock.SetLockedUnlockableId("Bought");
        counts.Attach(lock);
        return lock;
    }
    UnlockCounts counts;
};

TEST_F(UnlockableLockObjectTest, ALockWhoseUnlockableIsBoughtAtLoadStaysHidden) {
    SaveStates({{"Bought", {{"Unlocked", true}}}});
    UnlockableManager& manager = CreateManager({Unlockable("Reachable"), Unlockable("Bought")});
    auto& lock = AddLock();
    lock.Load();
    EXPECT_FALSE(Shown(lock));
    EXPECT_FALSE(ActivateListShown(lock));
    EXPECT_TRUE(DeactivateListShown(lock));
    manager.UnlockObject("Reachable");
    EXPECT_FALSE(Shown(lock)) << "it never follows its own unlockable";
    EXPECT_EQ(counts.loaded + counts.runtime, 0);
}

TEST_F(UnlockableLockObjectTest, TheLockShowsWhenReachableAndGoesWhenBought) {
    UnlockableManager& manager = CreateManager({Unlockable("Reachable"), Unlockable("Bought")});
    auto& lock = AddLock();
    lock.Load();
    EXPECT_FALSE(Shown(lock));
    manager.UnlockObject("Reachable");
    EXPECT_TRUE(Shown(lock));
    // Showing the lock is the unlock of its own id, so it counts as a run-time event.
    EXPECT_EQ(counts.runtime, 1);
    manager.UnlockObject("Bought");
    EXPECT_FALSE(Shown(lock));
}

TEST_F(UnlockableLockObjectTest, ARemovedLockDoesNotComeBack) {
    UnlockableManager& manager = CreateManager({Unlockable("Reachable"), Unlockable("Bought")});
    auto& lock = AddLock();
    lock.Load();
    // The purchase comes while the lock is still hidden, the reverse of the usual order, and still
    // has to keep it hidden when its own id unlocks afterwards.
    manager.UnlockObject("Bought");
    manager.UnlockObject("Reachable");
    EXPECT_FALSE(Shown(lock));
}

TEST_F(UnlockableLockObjectTest, ALockReachableAtLoadIsShown) {
    SaveStates({{"Reachable", {{"Unlocked", true}}}});
    CreateManager({Unlockable("Reachable"), Unlockable("Bought")});
    auto& lock = AddLock();
    lock.Load();
    EXPECT_TRUE(Shown(lock));
    // A lock whose own id is unlocked in the saved state raises the loaded event, like a plain
    // unlockable object.
    EXPECT_EQ(counts.loaded, 1);
}

}  // namespace
}  // namespace seaside
