// The scene-objects loader: every loadable of the loaded scenes, inactive ones too, in load order.
#include "game/persistence/scene_objects_data_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "game/framework/singleton.h"
#include "game/persistence/i_loadable.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks which loadables the scene loader calls, and in what order, through one shared list of
// names. Each loadable adds its object's name when it is loaded and the singleton adds a fixed
// word when it awakes, so the finished list is the order of events. Both tests create their
// objects in a different order from the one expected, so creation order alone cannot pass. The
// list is global and SetUp has to clear it before each test.
std::vector<std::string> calls;

class NamedLoadable : public Component, public ILoadable {
public:
    int order = 0;
    int LoadOrder() const override { return order; }
    void Load() override { calls.push_back(GetGameObject().Name()); }
};

// A singleton records when its creation step runs: after the loader's.
class LateManager : public Singleton<LateManager> {
public:
    void Awake() override {
        Singleton<LateManager>::Awake();
        calls.push_back("singleton");
    }
};

class SceneObjectsDataLoaderTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        calls.clear();
    }
    // Returns the object so that the caller can hide it, use it as a parent or make it persistent
    // while the scene is still being built.
    static GameObject* Loadable(const std::string& name, int order, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<NamedLoadable>()->order = order;
        return object;
    }
};

TEST_F(SceneObjectsDataLoaderTest, LoadsEveryLoadableInStableLoadOrderBeforeTheSingletons) {
    SceneManager::CreateScene("gameplay", [](Scene&) {
        GameObject::Create("manager")->AddComponent<LateManager>();
        Loadable("unlocker", 2);
        Loadable("objectA", 0);
        GameObject* hidden = Loadable("collector", 1);
        // Hides "collector" and with it "objectB", created next as its child, so the test covers
        // an object that is inactive itself and one that is inactive through its parent.
        hidden->SetActive(false);
        Loadable("objectB", 0, &hidden->GetTransform());
        GameObject::Create("loader")->AddComponent<SceneObjectsDataLoader>();
        return true;
    });
    // The orders are 2, 0, 1, 0 in creation order. Sorted stably, the two zeros keep their order,
    // objectA before objectB, followed by 1 and 2. The singleton comes last although its object
    // was created first.
    EXPECT_EQ(calls, (std::vector<std::string>{"objectA", "objectB", "collector", "unlocker", "singleton"}));
}

TEST_F(SceneObjectsDataLoaderTest, IncludesLoadablesOfThePersistentScene) {
    SceneManager::CreateScene("start", [](Scene&) {
        // This scene has no loader, so the object is not loaded here; its name can enter the list
        // only through the loader of the next scene.
        DontDestroyOnLoad(Loadable("persistent", 1));
        return true;
    });
    SceneManager::CreateScene("gameplay", [](Scene&) {
        Loadable("local", 0);
        GameObject::Create("loader")->AddComponent<SceneObjectsDataLoader>();
        return true;
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"local", "persistent"}));
}

}  // namespace
}  // namespace seaside
