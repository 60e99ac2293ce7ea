#pragma once
// A small harbour for the vehicle tests: a car with its jump point, boarding volume, camera and
// (disabled) controller; a stop with its align and jump-out points and a trigger volume; a driver.
// The car carries a solid sphere so that it meets the stop's volume as the boat does.
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/characters/character_controller_direction.h"
#include "game/fishing/vehicles/car.h"
#include "game/fishing/vehicles/car_progress_trigger.h"
#include "game/fishing/vehicles/car_stop.h"
#include "game/fishing/vehicles/driver.h"
#include "support/test_world.h"

namespace seaside::test {

class VehicleWorldTest : public WorldTest {
protected:
    static constexpr float GetInSeconds = 0.5f;
    static constexpr float GetOutSeconds = 0.5f;

    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("harbour");

        GameObject* carObject = GameObject::Create("Car");
        carObject->SetActive(false);
        carObject->GetTransform().SetPosition({0, 0, 10});
        carObject->AddComponent<SphereCollider>()->SetRadius(0.5f);
        controller = carObject->AddComponent<CharacterControllerDirection>();
        controller->SetEnabled(false);
        jumpPoint = &GameObject::Create("Seat", &carObject->GetTransform())->GetTransform();
        jumpPoint->SetLocalPosition({0, 1, 0});
        car = carObject->AddComponent<Car>();

        getIn = GameObject::Create("GetIn");
        getIn->SetActive(false);
        progress = getIn->AddComponent<CarProgressTrigger>();
        getIn->SetActive(true);
        camera = GameObject::Create("CarCamera");
        camera->SetActive(false);

        car->Configure(getIn, progress, controller, camera, jumpPoint);
        ObjectScaleAndMoveAnimationSettings in, out;
        in.TravelAnimationSettings.duration = in.TravelAnimationSettings.rotationDuration = GetInSeconds;
        in.ScaleAnimationSettings.Duration = GetInSeconds;
        out.TravelAnimationSettings.duration = out.TravelAnimationSettings.rotationDuration = GetOutSeconds;
        out.ScaleAnimationSettings.Duration = GetOutSeconds;
        out.ScaleAnimationSettings.TargetScale = {1, 1, 1};
        car->SetAnimations(in, out);
        car->OnDriverEnter.AddListener(SubscriptionKey::Of(this, 1),
                                       [this] { events.push_back("car enter"); });
        car->OnDriverExit.AddListener(SubscriptionKey::Of(this, 2), [this] { events.push_back("car exit"); });
        carObject->SetActive(true);

        stop = MakeStop("Stop", {0, 0, 0});

        GameObject* driverObject = GameObject::Create("Driver");
        driverObject->GetTransform().SetPosition({3, 0, -3});
        driver = driverObject->AddComponent<Driver>();
        const struct {
            WiredEvent<>* event;
            const char* name;
        } driverEvents[] = {{&driver->OnGetInStart, "get in start"},
                            {&driver->OnGetInFinish, "get in finish"},
                            {&driver->OnGetOutStart, "get out start"},
                            {&driver->OnGetOutFinish, "get out finish"}};
        int key = 10;
        for (const auto& e : driverEvents)
            e.event->AddListener(SubscriptionKey::Of(this, key++),
                                 [this, name = e.name] { events.push_back(name); });
        Step();
    }

    // A stop at `at`: a trigger box of 2 m with its align point turned by 90° and a jump-out point 3 m south.
    static CarStop* MakeStop(const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<BoxCollider>()->SetIsTrigger(true);
        object->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
        Transform& align = GameObject::Create("Align", &object->GetTransform())->GetTransform();
        align.SetLocalEulerAngles({0, 90, 0});
        Transform& jumpOut = GameObject::Create("JumpOut", &object->GetTransform())->GetTransform();
        jumpOut.SetLocalPosition({0, 0, -3});
        CarStop* stop = object->AddComponent<CarStop>();
        stop->SetPoints(&align, &jumpOut);
        return stop;
    }

    // Puts the car somewhere (as its body would) and lets physics see it.
    void DriveTo(const Vector3& at) {
        car->GetTransform().SetPosition(at);
        Step(2);
    }
    // The driver boards and sits in the car.
    void Board() {
        car->SetDriver(&driver->GetGameObject());
        car->ReceiveDriver();
        StepSeconds(GetInSeconds + 0.1f);
    }

    Car* car = nullptr;
    CharacterControllerDirection* controller = nullptr;
    Transform* jumpPoint = nullptr;
    GameObject* getIn = nullptr;
    CarProgressTrigger* progress = nullptr;
    GameObject* camera = nullptr;
    CarStop* stop = nullptr;
    Driver* driver = nullptr;
    std::vector<std::string> events;
};

}  // namespace seaside::test
