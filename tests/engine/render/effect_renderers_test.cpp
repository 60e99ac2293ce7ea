// Particle systems, UI emitters, lines and trails: the playback state tests and the viewer read, and
// what each adds to the draw list (only while it plays or draws).
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/draw/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/ui_particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Each test builds its effect, steps the world so that the render phase fills the draw list, then
// compares the component's own state with what was listed. SetUp touches DrawList::Current()
// before the first step, so the list has been asked for by the time frames run.
class EffectRenderersTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("effects");
        DrawList::Current();
    }
    // The system is returned without being started; a test must call Play() itself before it can
    // expect anything in the draw list.
    static ParticleSystem* Particles(const Vector3& at, float duration, bool loop) {
        GameObject* object = GameObject::Create("Puff");
        object->GetTransform().SetPosition(at);
        auto* particles = object->AddComponent<ParticleSystem>();
        particles->SetDuration(duration);
        particles->SetLoop(loop);
        return particles;
    }
};

// Two systems with the same duration of 0.5 s differ only in looping, so whatever sets them apart
// after that time comes from the loop flag.
TEST_F(EffectRenderersTest, ParticlesPlayForTheirDurationUnlessTheyLoop) {
    ParticleSystem* once = Particles({1, 2, 3}, 0.5f, false);
    ParticleSystem* looping = Particles({0, 0, 0}, 0.5f, true);
    EXPECT_FALSE(once->IsPlaying());
    Step();
    EXPECT_TRUE(DrawList::Current().Effects().empty());  // nothing plays: nothing listed

    once->Play();
    looping->Play();
    Step();
    ASSERT_EQ(DrawList::Current().Effects().size(), 2u);
    // The one-shot system was both created and played first, so it is the entry at index 0.
    EXPECT_EQ(DrawList::Current().Effects()[0].position, Vector3(1, 2, 3));
    EXPECT_FALSE(DrawList::Current().Effects()[0].loop);

    // Together with the step above, 0.6 s carries both systems past their 0.5 s: the one-shot ends
    // and the looping one goes on.
    StepSeconds(0.6f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(DrawList::Current().Effects().size(), 1u);
    EXPECT_EQ(ParticleSystem::Playing().size(), 1u);  // the finished one left the list

    once->Play();  // played again: from the beginning
    EXPECT_TRUE(once->IsPlaying());
    // Elapsed time is read before another step, so zero shows that Play() itself rewinds the
    // system. The play count keeps adding up across runs.
    EXPECT_FLOAT_EQ(once->Elapsed(), 0.0f);
    EXPECT_EQ(once->PlayCount(), 2u);

    // Both ways of stopping take effect at once: the state is checked here with no step in
    // between.
    looping->Stop();
    once->GetGameObject().SetActive(false);  // deactivation stops it
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_FALSE(once->IsPlaying());
    once->Play();  // an inactive system does not play
    EXPECT_FALSE(once->IsPlaying());
    Step();
    EXPECT_TRUE(DrawList::Current().Effects().empty());
}

// Anchors and pivot all lie at (0, 0), so the rectangle starts in the canvas corner and its size
// delta is its size: (0, 0) to (100, 50).
TEST_F(EffectRenderersTest, UiEmitterIsListedWithItsScreenRectangleWhilePlaying) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* coins = GameObject::Create("Coins");
    coins->GetTransform().SetParent(&canvas->GetTransform());
    auto* rect = coins->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 50});
    auto* emitter = coins->AddComponent<UIParticleEmitter>();
    emitter->SetDuration(1);
    Step();
    EXPECT_TRUE(DrawList::Current().Effects().empty());

    emitter->Play();
    Step();
    ASSERT_EQ(DrawList::Current().Effects().size(), 1u);
    // This refers into the list itself, so it is read before the next step fills the list anew.
    const DrawEffect& drawn = DrawList::Current().Effects()[0];
    EXPECT_TRUE(drawn.ui);
    EXPECT_EQ(drawn.min, Vector2(0, 0));
    EXPECT_EQ(drawn.max, Vector2(100, 50));
    // The emitter does not loop here, and 1.1 s takes it past its duration of 1 s.
    StepSeconds(1.1f);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_TRUE(DrawList::Current().Effects().empty());
}

// With two positions the valid indices are 0 and 1. A write to index 2 must neither grow the line
// nor disturb the point already set.
TEST_F(EffectRenderersTest, LinePointsAreSetByIndexAndDrawnInWorldSpace) {
    GameObject* rod = GameObject::Create("Rod");
    rod->GetTransform().SetPosition({10, 0, 0});
    auto* line = rod->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    {
        // The capture lives only in this block, so the count covers the one call that is meant to
        // fail.
        LogCapture log;
        line->SetPosition(2, {1, 1, 1});  // outside: logged, nothing changes
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 5));

    // From here the points are relative to the rod: its position (10, 0, 0) plus the point (0, 0,
    // 5) is drawn at (10, 0, 5).
    line->SetUseWorldSpace(false);
    Step();
    const DrawList& list = DrawList::Current();
    ASSERT_EQ(list.Lines().size(), 1u);
    EXPECT_EQ(list.Lines()[0].count, 2u);
    // A line holds no points of its own in the list, only where they begin in LinePoints() and how
    // many follow, so first + 1 is this line's second point.
    EXPECT_EQ(list.LinePoints()[list.Lines()[0].first + 1], Vector3(10, 0, 5));

    line->SetEnabled(false);
    Step();
    EXPECT_TRUE(DrawList::Current().Lines().empty());
}

// The object is moved before each step, so every step finds it in a new place and lays down one
// point. Three frames take far less than the trail's 0.1 s, so none of the points has aged out
// when they are counted.
TEST_F(EffectRenderersTest, TrailFollowsItsObjectForItsTimeAndClearsOnRequest) {
    GameObject* banknote = GameObject::Create("Banknote");
    auto* trail = banknote->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    for (int i = 0; i < 3; ++i) {
        banknote->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(trail->Points().size(), 3u);
    ASSERT_EQ(DrawList::Current().Lines().size(), 1u);
    EXPECT_TRUE(DrawList::Current().Lines()[0].trail);

    Step();  // standing still lays down nothing new
    EXPECT_EQ(trail->Points().size(), 3u);
    // Clearing comes before the jump to x = 50; otherwise the old points near the origin would
    // still be joined to the new place.
    trail->Clear();
    banknote->GetTransform().SetPosition({50, 0, 0});
    Step();
    ASSERT_EQ(trail->Points().size(), 1u);  // no streak from the old place
    EXPECT_EQ(trail->Points()[0].position, Vector3(50, 0, 0));

    StepSeconds(0.2f);  // older than its time: gone, the current point stays
    EXPECT_EQ(trail->Points().size(), 1u);
    // Deactivation empties the trail at once, without a step, so nothing old is left to draw when
    // the object comes back.
    banknote->SetActive(false);
    EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
}  // namespace seaside
