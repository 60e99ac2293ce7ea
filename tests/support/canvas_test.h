#pragma once
// A fresh world with one scene and a screen-space canvas, and a way to put controls on it at an
// anchored position (tests of what the UI lists, draws and presses).
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace seaside::test {

class CanvasTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("ui");
        canvas = GameObject::Create("HUD");
        canvas->AddComponent<Canvas>();
    }
    template <class T>
    T* Control(const char* name, const Vector2& anchored) {
        GameObject* object = GameObject::Create(name, &canvas->GetTransform());
        object->AddComponent<RectTransform>()->SetAnchoredPosition(anchored);
        return object->AddComponent<T>();
    }
    GameObject* canvas = nullptr;
};

}  // namespace seaside::test
