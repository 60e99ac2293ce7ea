/*
 * Turns the current world's visible state into flat lists of records, once for each requested
 * frame, in the render phase. Every extraction empties the lists and fills them again from the
 * renderers, particle systems and canvases, with world-space UI added when wanted. Lines and
 * canvases refer to shared lists by start index, so the order of appending matters. Sprites,
 * strings and objects are held by pointer, so a record is usable only while what it points to
 * stays alive and unchanged.
 */
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/ui_particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace seaside {
namespace {

// Places the effect at the centre of its rectangle: min (10, 20) and max (30, 60) give (20, 40,
// 0). The ui flag is set here and not for the effects of world particle systems.
DrawEffect UiEffect(const UIParticleEmitter& emitter, const ScreenRect& here) {
    DrawEffect effect;
    effect.position = Vector3((here.min + here.max) * 0.5f, 0.0f);
    effect.min = here.min;
    effect.max = here.max;
    effect.elapsed = emitter.Elapsed();
    effect.duration = emitter.Duration();
    effect.loop = emitter.Loop();
    effect.ui = true;
    effect.color = emitter.StartColor();
    return effect;
}

}  // namespace

// Built after the UI, render and camera modules and destroyed before them.
SEASIDE_WORLD_MODULE(DrawList, WorldOrder::Draw);

DrawList& DrawList::Current() { return World::Current().Module<DrawList>(); }

DrawList::DrawList() {
    // The UI's render phase count goes first (the UI is built before the draw list in every world):
    // a frame's extraction lists the controls as its own.
    Application::AddPhaseHook(FramePhase::Render, [this] { Render(); });
}

// A request is good for one frame. Without one the lists keep the records of the last extraction.
void DrawList::Render() {
    if (!_frameRequested) return;
    _frameRequested = false;
    Extract();
}

// Lines and their points must go together, as lines index into the points. The world lists are
// emptied even when they are not wanted, so no old records linger after they are switched off.
void DrawList::Clear() {
    _shapes.clear();
    _effects.clear();
    _lines.clear();
    _linePoints.clear();
    _rects.clear();
    _texts.clear();
    _fields.clear();
    _canvases.clear();
    _worldTexts.clear();
    _worldRects.clear();
}

void DrawList::Extract() {
    Clear();
    ++_frame;
    const Camera* camera = Camera::Main();
    // Must be set before the canvases are extracted, because they are laid out in this size.
    _screenSize = camera ? camera->ViewportSize() : Camera::DefaultViewportSize();
    ExtractShapes();
    // Runs before the canvases, which append to the same list, so world effects precede those of
    // the UI.
    ExtractEffects();
    ExtractLines();
    ExtractCanvases();
    if (_worldTextsWanted) ExtractWorldTexts();
}

void DrawList::ExtractEffects() {
    ParticleSystem::Prune();  // finished systems leave the list: only playing ones cost a frame
    for (const ParticleSystem* p : ParticleSystem::Playing()) {
        const Transform& t = p->GetTransform();
        DrawEffect effect;
        effect.position = t.Position();
        effect.rotation = t.Rotation();
        effect.elapsed = p->Elapsed();
        effect.duration = p->Duration();
        effect.loop = p->Loop();
        effect.color = p->StartColor();
        _effects.push_back(effect);
    }
}

void DrawList::ExtractLines() {
    for (const LineRenderer* line : LineRenderer::Drawn()) {
        if (!line->IsActiveAndEnabled() || line->PositionCount() < 2) continue;
        // All lines and trails share one point list, and each record keeps a start and a count. A
        // line of 3 points followed by a trail of 5 gives (0, 3) and (3, 5). Fewer than two points
        // make no segment and are left out.
        const auto first = static_cast<std::uint32_t>(_linePoints.size());
        for (int i = 0; i < line->PositionCount(); ++i) _linePoints.push_back(line->WorldPosition(i));
        _lines.push_back({first, static_cast<std::uint32_t>(line->PositionCount()), line->Width(),
                          line->GetColor(), false});
    }
    for (TrailRenderer* trail : TrailRenderer::Drawn()) {
        if (!trail->IsActiveAndEnabled()) continue;
        // Sampled before the points are counted, so that the test, the copy and the stored count
        // all see the same points.
        trail->Sample();
        if (trail->Points().size() < 2) continue;
        const auto first = static_cast<std::uint32_t>(_linePoints.size());
        for (const TrailRenderer::Point& p : trail->Points()) _linePoints.push_back(p.position);
        _lines.push_back({first, static_cast<std::uint32_t>(trail->Points().size()), trail->Width(),
                          trail->GetColor(), true});
    }
}

void DrawList::ExtractShapes() {
    for (const ShapeRenderer* r : ShapeRenderer::Drawn()) {
        if (!r->IsActiveAndEnabled()) continue;
        const Transform& t = r->GetTransform();
        // The offset is a local point, so it is scaled and rotated with the object: offset (0, 1,
        // 0) on an unrotated object at (5, 0, 0) with scale 2 puts the centre at (5, 2, 0).
        _shapes.push_back({r->Shape(), t.TransformPoint(r->Offset()), t.Rotation(),
                           r->Size() * t.LossyScale(), r->DrawnColor(), r->DrawnMaterial(), &r->GetGameObject()});
    }
}

void DrawList::ExtractCanvases() {
    // Each object's components are looked at once, by their registered type (no dynamic casts).
    struct Records {
        DrawList& list;
        ClickTargets& targets;
        // Stores the current list sizes as the canvas's starts: after 4 rectangles and 2 texts
        // they are 4 and 2. This holds only if a canvas is announced before its elements. UI
        // effects get no start index.
        void Canvas(const seaside::Canvas& canvas) {
            list._canvases.push_back({static_cast<std::uint32_t>(list._rects.size()),
                                      static_cast<std::uint32_t>(list._texts.size()),
                                      static_cast<std::uint32_t>(list._fields.size()), canvas.SortingOrder()});
        }
        // The first match wins, so the order of the tests matters. Listing a click target is
        // itself one of the tests, and an input field is recorded only if the target list accepted
        // it.
        void Element(Component& c, const ScreenRect& here) {
            if (const Image* image = ComponentAs<Image>(c)) {
                list._rects.push_back({here.min, here.max, image->GetColor(), image->FillAmount(), &image->Sprite()});
            } else if (const Text* text = ComponentAs<Text>(c)) {
                list._texts.push_back({here.min, here.max, text->GetColor(), &text->GetText()});
            } else if (targets.List(c, here)) {
                if (InputField* field = ComponentAs<InputField>(c))
                    list._fields.push_back({here.min, here.max, &field->GetText(), field->Interactable(), Ref<InputField>(field)});
            } else if (const UIParticleEmitter* emitter = ComponentAs<UIParticleEmitter>(c)) {
                if (emitter->IsPlaying()) list._effects.push_back(UiEffect(*emitter, here));
            }
        }
    } records{*this, ClickTargets::Current()};
    // Has to come before the walk, which adds click targets through Element.
    records.targets.BeginFrameList(_screenSize);
    _canvasWalk.Run(_screenSize, records);
}

void DrawList::ExtractWorldTexts() {
    // World-space UI: the outermost rect transform of a branch is its root, centred on its object;
    // rectangles below it are placed inside it as on a canvas, in metres.
    struct WorldUi {
        Vector3 anchor;
        ScreenRect rect;
    };
    struct Walker {
        DrawList& list;
        void Visit(const GameObject& object, const WorldUi* parentUi) {
            // Leaves out the whole branch, not just this object. Checking the object's own flag is
            // enough, as the walk starts at active roots and descends only through active objects.
            if (!object.ActiveSelf() || object.GetComponent<Canvas>()) return;
            WorldUi here;
            // May come to point at the local above, which stays valid for the children because
            // they are visited before this call returns. An object without a rect transform hands
            // its parent's rectangle on.
            const WorldUi* ui = parentUi;
            if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
                // Nested rectangles keep the root's anchor: below a root at (3, 0, 2) only the
                // rectangle changes, and the nested object's own world position is not used. The
                // root is placed in an empty rectangle at the origin, so its bounds are relative
                // to that anchor.
                here = parentUi ? WorldUi{parentUi->anchor, Place(*rect, parentUi->rect)}
                                : WorldUi{object.GetTransform().Position(), Place(*rect, {{0, 0}, {0, 0}})};
                ui = &here;
            }
            const Image* image = object.GetComponent<Image>();
            const bool imageShown = image && image->Enabled();
            if (ui && imageShown)
                list._worldRects.push_back(
                    {ui->anchor, ui->rect.min, ui->rect.max, image->GetColor(), image->FillAmount(), &image->Sprite()});
            if (const Text* text = object.GetComponent<Text>(); text && text->Enabled()) {
                DrawWorldText record;
                record.position = ui ? ui->anchor : object.GetTransform().Position();
                if (ui) {
                    record.min = ui->rect.min;
                    record.max = ui->rect.max;
                }
                record.color = text->GetColor();
                record.text = &text->GetText();
                // Without a rectangle an image cannot go into the rectangle list, so it travels
                // with the text on the same object. With neither rectangle nor shown text it is
                // not recorded.
                if (imageShown && !ui) {
                    record.sprite = &image->Sprite();
                    record.spriteColor = image->GetColor();
                }
                list._worldTexts.push_back(record);
            }
            for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), ui);
        }
    } walker{*this};
    auto walkScene = [&](const Scene* scene) {
        if (!scene) return;
        // Starts from roots only, since Visit reaches the children itself; starting from every
        // object would record nested ones more than once.
        for (const auto& object : scene->Objects())
            if (!object->GetTransform().Parent() && object->ActiveInHierarchy()) walker.Visit(*object, nullptr);
    };
    walkScene(SceneManager::ActiveScene());
    walkScene(&SceneManager::PersistentScene());
}

}  // namespace seaside
