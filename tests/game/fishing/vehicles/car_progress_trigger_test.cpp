// The boarding volume's progress: the car takes its driver in from the completion itself, resets the
// progress and hides the volume there; the driver comes back later, once the volume shows again, and
// that boarding must fill the progress from zero and complete again.
#include "game/fishing/vehicles/car_progress_trigger.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/presentation/simple_trigger.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class CarProgressTriggerTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("pier");
        volume = GameObject::Create("BoardingVolume");
        volume->SetActive(false);  // configured before it wakes
        volume->AddComponent<BoxCollider>()->SetIsTrigger(true);
        volume->AddComponent<SimpleTrigger>()->SetTriggerType(SimpleTrigger::TriggerType::Layer);
        progress = volume->AddComponent<CarProgressTrigger>();
        progress->SetDelay(0.1f);
        progress->SetProgressPerSecond(2);
        volume->SetActive(true);
        progress->OnProgressComplete().Subscribe(SubscriptionKey::Of(this, 1), [this] {
            ++boardings;
            progress->HandleTriggerExitManual();  // as the car does when it takes the driver in
            volume->SetActive(false);
        });
        walker = GameObject::Create("Walker");
        walker->AddComponent<SphereCollider>()->SetRadius(0.25f);
        WalkTo({10, 0, 0});
    }
    void WalkTo(const Vector3& at) {
        walker->GetTransform().SetPosition(at);
        Step(2);
    }

    GameObject* volume = nullptr;
    CarProgressTrigger* progress = nullptr;
    GameObject* walker = nullptr;
    int boardings = 0;
};

TEST_F(CarProgressTriggerTest, EveryStayOnTheVolumeBoardsOnce) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        WalkTo({0, 0, 0});
        StepSeconds(0.1f + 0.5f + 0.2f);
        EXPECT_EQ(boardings, visit);
        EXPECT_FALSE(volume->ActiveSelf());
        WalkTo({10, 0, 0});  // back ashore from the trip
        volume->SetActive(true);
        Step();
    }
}

}  // namespace
}  // namespace seaside
