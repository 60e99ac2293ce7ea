#pragma once
// A fresh world per test with no tweens left from the previous one, and a helper object.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"
#include "support/test_world.h"

namespace seaside::test {

class TweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        Tweening::SetCapacity(512, 128);
        SceneManager::CreateScene("tweens");
        object = GameObject::Create("animated");
    }
    void TearDown() override {
        Tweening::KillAll();
        Time::SetTimeScale(1.0f);
        WorldTest::TearDown();
    }

    Transform& T() { return object->GetTransform(); }
    // A linear float tween writing into `value`.
    static Tween Linear(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    GameObject* object = nullptr;
};

}  // namespace seaside::test
