// ClearChildren destroys the whole subtree below a parent, deferred to the frame's end inside a frame.
#include "game/framework/transform_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Counts OnDestroy calls across all components, outside the objects because those are gone when
// the count is read. It is shared by the tests, so SetUp sets it back to zero.
int g_destroyed = 0;

class CountsDestruction : public Component {
public:
    void OnDestroy() override { ++g_destroyed; }
};

// Clears a parent from its Update once, and records how many children were left right after the call.
class ClearsParentOnUpdate : public Component {
public:
    Transform* parent = nullptr;
    // Starts at a number that is neither the 3 children before the clear nor the 0 after it, so a
    // value that was never written stands out.
    std::size_t childrenRightAfter = 99;
    void Update() override {
        if (!parent) return;
        TransformExtensions::ClearChildren(*parent);
        childrenRightAfter = parent->ChildCount();
        parent = nullptr;
    }
};

// SetUp builds a parent with children a, b and c and a grandchild under a. Each of these four
// descendants carries a counter, so a complete clear brings g_destroyed to 4.
class TransformExtensionsTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_destroyed = 0;
        SceneManager::CreateScene("clear");
        parent = GameObject::Create("parent");
        for (const char* name : {"a", "b", "c"}) {
            GameObject* child = GameObject::Create(name, &parent->GetTransform());
            child->AddComponent<CountsDestruction>();
            children.emplace_back(child);
        }
        GameObject* grandchild =
            GameObject::Create("grandchild", &parent->GetTransform().GetChild(0)->GetTransform());
        grandchild->AddComponent<CountsDestruction>();
        children.emplace_back(grandchild);
    }

    bool AllChildrenGone() const {
        // A Ref tests false once its object is destroyed. The list includes the grandchild, so
        // this covers the whole subtree and not just the direct children.
        for (const Ref<GameObject>& child : children)
            if (child) return false;
        return true;
    }

    GameObject* parent = nullptr;
    std::vector<Ref<GameObject>> children;
};

TEST_F(TransformExtensionsTest, OutsideAFrameDestroysEveryChildAndTheirChildrenAtOnce) {
    TransformExtensions::ClearChildren(parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(AllChildrenGone());
    EXPECT_EQ(g_destroyed, 4);
    EXPECT_TRUE(parent->ActiveSelf()) << "the parent itself stays";
}

TEST_F(TransformExtensionsTest, InsideAFrameTheChildrenGoAtTheEndOfTheFrame) {
    auto* clearer = GameObject::Create("clearer")->AddComponent<ClearsParentOnUpdate>();
    clearer->parent = &parent->GetTransform();
    Step();
    // Still 3 right after the call, because destruction waits for the frame's end; once Step
    // returns, the count is 0.
    EXPECT_EQ(clearer->childrenRightAfter, 3u);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(AllChildrenGone());
    EXPECT_EQ(g_destroyed, 4);
}

TEST_F(TransformExtensionsTest, AParentWithoutChildrenIsLeftAsItIs) {
    GameObject* lonely = GameObject::Create("lonely");
    TransformExtensions::ClearChildren(lonely->GetTransform());
    EXPECT_EQ(lonely->GetTransform().ChildCount(), 0u);
    // The other parent keeps its three children, so the clear touches only the transform it was
    // given.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3u);
}

}  // namespace
}  // namespace seaside
