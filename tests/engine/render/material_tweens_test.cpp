// Tweens of material properties: the renderer's own material instance, not the shared asset.
#include "engine/render/material_tweens.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/tween/tween_fixture.h"

namespace seaside {
namespace {

using test::TweenTest;

// Both renderers begin with the same shared material. Tweening the first must give it a material
// of its own: the shared value stays 0 and the second renderer still draws with the shared object
// itself.
TEST_F(TweenTest, MaterialTweensAnimateTheRenderersOwnMaterial) {
    Material shared;
    shared.SetFloat("_Fill", 0.0f);
    auto* first = object->AddComponent<Renderer>();
    auto* second = GameObject::Create("second")->AddComponent<Renderer>();
    first->SetSharedMaterial(&shared);
    second->SetSharedMaterial(&shared);
    Tweens::MaterialFloat(*first, "_Fill", 1.0f, 0.5f);
    Tweens::MaterialVector(*first, "_Glimmer_Position", {1, 2, 3, 4}, 0.5f);
    // Running 0.6 s passes the end of both 0.5 s tweens, so exact end values can be expected.
    StepSeconds(0.6f);
    EXPECT_EQ(first->GetMaterial().GetFloat("_Fill"), 1.0f);
    EXPECT_EQ(first->GetMaterial().GetVector("_Glimmer_Position"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(shared.GetFloat("_Fill"), 0.0f);
    EXPECT_EQ(second->DrawnMaterial(), &shared);
}

// The tween would run for a full second, so being inactive after two steps can only come from the
// destruction of its renderer's object.
TEST_F(TweenTest, AMaterialTweenDiesWithItsRenderer) {
    auto* renderer = object->AddComponent<Renderer>();
    Tween fill = Tweens::MaterialFloat(*renderer, "_Fill", 1.0f, 1.0f);
    Step();
    Destroy(object);
    Step();
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace seaside
