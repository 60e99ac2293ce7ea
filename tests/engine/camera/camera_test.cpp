// The main camera: the first active, enabled camera tagged "MainCamera", else the first one.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks which camera counts as the main one while cameras are disabled, deactivated and
// destroyed, and how a camera limits its lens settings; the tests start in a new scene, and Make()
// puts a camera on an object of its own.
class CameraTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("cameras");
    }
    static Camera* Make(const char* name, const char* tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndFallsBackToTheFirst) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = Make("first");
    Camera* tagged = Make("tagged", Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    tagged->SetEnabled(true);
    // Enabled again just before, so that the inactive object alone must rule the tagged camera
    // out.
    tagged->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    Destroy(&first->GetGameObject());
    // The tagged camera still exists, but on an inactive object, so no candidate is left.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, FieldOfViewAndClipPlanesStayValid) {
    Camera* camera = Make("camera");
    camera->SetFieldOfView(500.0f);
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
    camera->SetClipPlanes(5.0f, 1.0f);  // refused
    EXPECT_EQ(camera->NearClipPlane(), 0.3f);
    camera->SetClipPlanes(0.1f, 50.0f);
    EXPECT_EQ(camera->FarClipPlane(), 50.0f);
}

}  // namespace
}  // namespace seaside
