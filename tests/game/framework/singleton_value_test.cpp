// Singletons across scene reloads, value assets and value references.
#include <gtest/gtest.h>

#include "game/framework/singleton.h"
#include "game/framework/value_asset.h"
#include "game/framework/value_reference.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Passes itself to the base template, so the instance reference is typed as Manager. Instance
// turns that reference into a plain pointer for the tests.
class Manager : public Singleton<Manager> {
public:
    static Manager* Instance() { return _instance.Get(); }
    int awakeCalls = 0;
    void Awake() override {
        // The override replaces the base Awake, so it has to call it; without this line the base
        // class would have no part in waking the component.
        Singleton<Manager>::Awake();
        ++awakeCalls;
    }
};

class SingletonTest : public test::WorldTest {};

TEST_F(SingletonTest, FirstInstanceStaysAndADuplicateDestroysItsObject) {
    SceneManager::CreateScene("s", [](Scene&) {
        GameObject::Create("first")->AddComponent<Manager>();
        GameObject::Create("second")->AddComponent<Manager>();
        return true;
    });
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "first");
    Step();
    EXPECT_EQ(SceneManager::ActiveScene()->Find("second"), nullptr) << "the duplicate goes at the end of the frame";
    // A count of one shows that the duplicate's arrival did not wake the first instance again.
    EXPECT_EQ(first->awakeCalls, 1);
}

TEST_F(SingletonTest, ReloadedSceneReplacesTheDestroyedInstance) {
    SceneManager::SetBuildList({{"scene", [](Scene&) {
                                     GameObject::Create("manager")->AddComponent<Manager>();
                                     return true;
                                 }}});
    SceneManager::LoadScene(0);
    // Held as a Ref because it reads as false once its object is destroyed, which a raw pointer
    // could not show.
    Ref<Manager> old(Manager::Instance());
    ASSERT_TRUE(old);
    SceneManager::LoadScene(0);
    // No step runs after the second load, so the new instance must have taken the place of the old
    // one during the load itself.
    Manager* fresh = Manager::Instance();
    EXPECT_FALSE(old) << "the old scene's instance is gone";
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetGameObject().ActiveInHierarchy());
}

TEST(ValueAssetTest, RaisesOnlyForADifferentValueAfterStoringIt) {
    Vector3Asset asset;
    std::vector<Vector3> seen;
    // Only its address matters: it identifies the subscriber.
    int key = 0;
    asset.ValueChanged.Subscribe(SubscriptionKey::Of(&key), [&](Vector3 v) {
        EXPECT_EQ(asset.Value(), v) << "listeners see the stored value";
        seen.push_back(v);
    });
    // The vector starts at zero, so this is no change. The next call differs by just 1e-7 and is
    // still reported, so the comparison has no tolerance; the third repeats the stored value. One
    // notification remains.
    asset.SetValue({0, 0, 0});
    asset.SetValue({0, 0, 1e-7f});
    asset.SetValue({0, 0, 1e-7f});
    EXPECT_EQ(seen, (std::vector<Vector3>{{0, 0, 1e-7f}}));
}

TEST(ValueReferenceTest, InlineAndAssetBackedReadsWritesAndSubscriptions) {
    LogCapture log;
    IntReference inline_;
    EXPECT_TRUE(inline_.useValue) << "a reference made in code uses its inline value";
    inline_.SetValue(4);
    EXPECT_EQ(static_cast<int>(inline_), 4);

    IntAsset asset;
    asset.SetValue(10);
    IntReference linked;
    linked.useValue = false;
    EXPECT_EQ(linked.Value(), 0) << "no asset: the inline value";
    linked.assetReference = &asset;
    linked._assetReference = &asset;
    EXPECT_EQ(linked.Value(), 10);
    // Writing through an asset-backed reference is refused with a warning, and the asset keeps 10.
    // To change the value, the asset itself must be set, as below.
    linked.SetValue(99);
    EXPECT_EQ(asset.Value(), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "You are trying to modify asset reference value!"));

    int heard = 0, key = 0;
    // The handler is subscribed through the reference but hears changes made on the asset. The
    // same key removes it again, so 12 goes unheard and the last value stays 11.
    linked.SubscribeValueChanged(IntReference::Handler(SubscriptionKey::Of(&key), [&](int v) { heard = v; }));
    asset.SetValue(11);
    EXPECT_EQ(heard, 11);
    linked.UnsubscribeValueChanged(SubscriptionKey::Of(&key));
    asset.SetValue(12);
    EXPECT_EQ(heard, 11);
}

}  // namespace
}  // namespace seaside
