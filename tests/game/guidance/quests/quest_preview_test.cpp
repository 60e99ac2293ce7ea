// A quest shows its target with the attention camera when it begins, not when its goal is met
// already, and on the player's request only while the camera is free.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "game/guidance/attention/attention_camera.h"
#include "quest_test_world.h"

namespace seaside::test {
namespace {

class QuestPreviewTest : public QuestWorldTest {
protected:
    void SetUp() override {
        QuestWorldTest::SetUp();
        SceneManager::CreateScene("attention", [&](Scene&) {
            GameObject* root = GameObject::Create("AttentionCamera");
            auto* camera = root->AddComponent<AttentionCamera>();
            for (const char* name : {"_camera1", "_camera2"}) {
                GameObject* view = GameObject::Create(name, &root->GetTransform());
                view->SetActive(false);
                Registry::SetField(*camera, name, Ref<VirtualCamera>(view->AddComponent<VirtualCamera>()));
            }
            _camera = camera;
            return true;
        });
    }
    std::size_t Queued() const { return _camera->QueuedCount(); }


    AttentionCamera* _camera = nullptr;
};

TEST_F(QuestPreviewTest, TheFirstPreviewShowsTheTargetUnlessTheGoalIsMetAlready) {
    for (const bool metAlready : {false, true}) {
        SCOPED_TRACE(metAlready ? "met already" : "not met");
        Restart();
        if (metAlready) InternalSaveHandler::Upload("currentQuestSaveData", Json{{"Count", 5}});
        Collect("earn", 5);
        QuestSystem& system = StartChain(0, 0);
        Step(3);  // the quest begins after the first frame; the camera takes the request at its next step
        ASSERT_NE(system.CurrentQuest(), nullptr);
        EXPECT_EQ(AttentionCamera::HasAttention(), !metAlready);
    }
}

TEST_F(QuestPreviewTest, APreviewOnRequestWaitsForAFreeCamera) {
    Collect("earn", 5);
    QuestSystem& system = StartChain(0, 0);
    Step(3);
    ASSERT_TRUE(AttentionCamera::HasAttention());
    system.CurrentQuest()->Preview(false);
    EXPECT_EQ(Queued(), 0u) << "the camera is busy with the first preview";
    StepSeconds(2.1f);
    ASSERT_FALSE(AttentionCamera::HasAttention());
    system.CurrentQuest()->Preview(false);
    EXPECT_EQ(Queued(), 1u);
}

}  // namespace
}  // namespace seaside::test
