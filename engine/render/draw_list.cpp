/*
 * Flattens the live scene into lists of draw records and sends clicks to the controls found on the
 * way. Clicks are tested in the input phase against the latest control list; in the render phase
 * Extract empties and refills the lists, but only if a frame was requested. Otherwise the control
 * list goes stale, which comparing _controlsAt with _renderPhases reveals, and it is walked again
 * on demand. Many records point into components instead of copying, so they must be read before
 * those components change or go away.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/input/input.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/ui_particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace seaside {
namespace {

// Holds two corners, not a position and a size. Canvas UI uses it in screen units, world UI in
// metres around an anchor.
struct ScreenRect {
    Vector2 min;
    Vector2 max;
};

// The rectangle of a UI element inside its parent's rectangle: anchors pick a region of the parent,
// the size delta grows it, and the pivot placed at the anchored position moves it.
ScreenRect Place(const RectTransform& r, const ScreenRect& parent) {
    // With a parent of 800 × 600, both anchors and the pivot at (0.5, 0.5), a size delta of (100,
    // 40) and an anchored position of (10, 0), the anchors meet at (400, 300), the pivot lands at
    // (410, 300), and the result is (360, 280) to (460, 320).
    const Vector2 parentSize = parent.max - parent.min;
    const Vector2 anchorMin = parent.min + parentSize * r.AnchorMin();
    const Vector2 anchorMax = parent.min + parentSize * r.AnchorMax();
    // With the anchors apart the delta is added to the region between them: anchors 0 to 1 and a
    // delta of -20 in a parent 800 wide give 780.
    const Vector2 size = anchorMax - anchorMin + r.SizeDelta();
    const Vector2 pivot = anchorMin + (anchorMax - anchorMin) * r.Pivot() + r.AnchoredPosition();
    const Vector2 min = pivot - size * r.Pivot();
    return {min, min + size};
}

// The component as T when its registered type is T or derives from it.
template <class T>
T* As(Component& c) {
    return c.GetType().IsA(T::StaticType()) ? static_cast<T*>(&c) : nullptr;
}
template <class T>
const T* As(const Component& c) {
    return c.GetType().IsA(T::StaticType()) ? static_cast<const T*>(&c) : nullptr;
}

// The effect sits at the centre of the rectangle with z 0, and the rectangle goes along in min and
// max. Rotation is left at the record's default.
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

DrawList& DrawList::Current() {
    // The first call creates the list and registers the hooks, once. The hooks call Current()
    // themselves, so they must not run before this initialiser has returned: entering it again
    // from within is undefined.
    static DrawList* list = [] {
        auto* l = new DrawList();  // lives as long as the frame hooks that fill it
        // The input state's own Input hook goes first, so the clicks pressed are this frame's.
        Input::State();
        Application::AddPhaseHook(FramePhase::Input, [] { DrawList::Current().PressClickedControls(); });
        Application::AddPhaseHook(FramePhase::Render, [] { DrawList::Current().Render(); });
        Application::AddPhaseHook(FramePhase::Reset, [] {
            DrawList& list = DrawList::Current();
            list.Clear();
            list.SetWorldTextsWanted(false);
            list._frameRequested = false;
            // Making both counters equal marks the emptied control list as up to date; otherwise
            // the next call to Controls() would walk the canvases again.
            list._controlsAt = ++list._renderPhases;  // no control of the old world is pressed
        });
        return l;
    }();
    return *list;
}

void DrawList::Render() {
    // Counted even when nothing is extracted, because that is what makes the control list of the
    // previous phase stale.
    ++_renderPhases;
    if (!_frameRequested) return;
    // One request pays for one extraction; the next frame has to be requested anew.
    _frameRequested = false;
    Extract();
}

const std::vector<DrawControl>& DrawList::Controls() const {
    // Repeated calls within a phase share one walk. After a phase that extracted nothing, the
    // first caller pays for it.
    if (_controlsAt != _renderPhases) ExtractControls();
    return _controls;
}

void DrawList::ExtractControls() const {
    _controls.clear();
    // Null records make the walk collect controls only and leave the draw lists as they are.
    WalkCanvases(nullptr);
    _controlsAt = _renderPhases;
}

Component* DrawList::ControlAt(const Vector2& point) const {
    const std::vector<DrawControl>& controls = Controls();
    // Searched from the back because later records draw on top. Edges count as inside. A control
    // that is gone yields null from its reference, and the search goes on to whatever lies beneath
    // it.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (point.x >= it->min.x && point.x <= it->max.x && point.y >= it->min.y && point.y <= it->max.y)
            if (Component* control = it->control.Get()) return control;
    return nullptr;
}

// A click presses the control the last frame drew topmost under it, as a pointer finds it.
void DrawList::PressClickedControls() {
    for (const Vector2& click : Input::State().Clicks()) {
        Component* control = ControlAt(click);
        if (!control) continue;
        // ControlAt can also return an input field. It matches neither type, so the click presses
        // nothing here, yet the field still shields a button underneath.
        if (auto* button = As<Button>(*control)) button->Click();
        else if (auto* toggle = As<Toggle>(*control)) toggle->Click();
    }
}

// Lines index into _linePoints, and canvas records into the rects, texts and fields, so these
// lists have to be emptied together.
void DrawList::Clear() {
    _shapes.clear();
    _effects.clear();
    _lines.clear();
    _linePoints.clear();
    _rects.clear();
    _texts.clear();
    _fields.clear();
    _canvases.clear();
    _controls.clear();
    _worldTexts.clear();
    _worldRects.clear();
}

void DrawList::Extract() {
    Clear();
    ++_frame;
    const Camera* camera = Camera::Main();
    // Has to be set before WalkCanvases, which places the root canvases in a rectangle of this
    // size.
    _screenSize = camera ? camera->ViewportSize() : Camera::DefaultViewportSize();
    ExtractShapes();
    ExtractEffects();
    ExtractLines();
    const UiRecords records{_canvases, _rects, _texts, _fields, _effects};
    WalkCanvases(&records);
    // The walk above has refilled the controls as well, so Controls() need not repeat it in this
    // phase.
    _controlsAt = _renderPhases;
    if (_worldTextsWanted) ExtractWorldTexts();
}

void DrawList::ExtractEffects() {
    ParticleSystem::Prune();  // finished systems leave the list: only playing ones cost a frame
    for (const ParticleSystem* p : ParticleSystem::Playing()) {
        const Transform& t = p->GetTransform();
        // min and max stay at their defaults, as a world effect is placed by its transform. These
        // records come before those of UI emitters, which the canvas walk appends to the same
        // list.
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
        // Lines and trails share one point list, and each record stores a start and a count. A
        // line of 3 points followed by a trail of 5 gives {0, 3} and {3, 5}. Indices stay valid
        // while the list grows, where pointers could dangle.
        const auto first = static_cast<std::uint32_t>(_linePoints.size());
        for (int i = 0; i < line->PositionCount(); ++i) _linePoints.push_back(line->WorldPosition(i));
        _lines.push_back({first, static_cast<std::uint32_t>(line->PositionCount()), line->Width(),
                          line->GetColor(), false});
    }
    for (TrailRenderer* trail : TrailRenderer::Drawn()) {
        if (!trail->IsActiveAndEnabled()) continue;
        // Sampled before the size check: a trail skipped for having too few points would otherwise
        // not be sampled here at all.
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
        // The offset passes through the full transform, so it turns and scales with the object;
        // the size is multiplied by the accumulated scale separately.
        _shapes.push_back({r->Shape(), t.TransformPoint(r->Offset()), t.Rotation(),
                           r->Size() * t.LossyScale(), r->DrawnColor(), r->DrawnMaterial(), &r->GetGameObject()});
    }
}

namespace {
// The search begins at the parent, so a canvas on the object itself does not count.
bool HasCanvasAbove(const GameObject& object) {
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

// Appends to _controls without clearing it, so callers empty it first; otherwise controls would be
// listed twice. Draw records are written only when records is given.
void DrawList::WalkCanvases(const UiRecords* records) const {
    const ScreenRect screen{{0, 0}, _screenSize};
    // Depth first through each canvas, parents before children: later records draw on top. Each
    // object's components are looked at once, by their registered type (no dynamic casts).
    struct Walker {
        std::vector<DrawControl>& controls;
        const UiRecords* records;
        void Visit(const GameObject& object, const ScreenRect& parent) {
            // ActiveSelf is enough here: the root was checked through its whole hierarchy, and an
            // inactive object ends its branch.
            if (!object.ActiveSelf()) return;
            const auto& components = object.Components();
            // The rectangle is looked up in a pass of its own because the other components need
            // it, even those listed before the rect transform. Without one, the object and its
            // children use the parent's rectangle.
            const RectTransform* rect = nullptr;
            for (const auto& c : components)
                if (rect = As<RectTransform>(*c); rect) break;
            const ScreenRect here = rect ? Place(*rect, parent) : parent;
            for (const auto& c : components) {
                if (!c->Enabled()) continue;
                if (const Image* image = As<Image>(*c)) {
                    if (records)
                        records->rects.push_back({here.min, here.max, image->GetColor(), image->FillAmount(), &image->Sprite()});
                } else if (const Text* text = As<Text>(*c)) {
                    if (records) records->texts.push_back({here.min, here.max, text->GetColor(), &text->GetText()});
                } else if (Button* button = As<Button>(*c)) {
                    controls.push_back({here.min, here.max, Ref<Component>(button)});
                } else if (Toggle* toggle = As<Toggle>(*c)) {
                    controls.push_back({here.min, here.max, Ref<Component>(toggle)});
                } else if (InputField* field = As<InputField>(*c)) {
                    // A field is listed as a control even when it is not interactable; that state
                    // travels in its draw record.
                    controls.push_back({here.min, here.max, Ref<Component>(field)});
                    if (records)
                        records->fields.push_back({here.min, here.max, &field->GetText(), field->Interactable(), Ref<InputField>(field)});
                } else if (const UIParticleEmitter* emitter = As<UIParticleEmitter>(*c)) {
                    if (records && emitter->IsPlaying()) records->effects.push_back(UiEffect(*emitter, here));
                }
            }
            for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), here);
        }
    } walker{_controls, records};
    // A canvas is the root of its hierarchy wherever it hangs: the outermost canvas of each branch
    // is walked (canvases inside it draw with it). Roots draw in ascending sorting order; equal
    // orders keep the order they were enabled in.
    _canvasRoots.clear();
    // An enabled canvas may hang under an inactive object, and Visit does not look upwards, so the
    // whole hierarchy is checked here. Canvases below another are left out, or their contents
    // would be recorded twice.
    for (const Canvas* canvas : Canvas::Enabled())
        if (canvas->GetGameObject().ActiveInHierarchy() && !HasCanvasAbove(canvas->GetGameObject()))
            _canvasRoots.push_back(canvas);
    // Insertion sort: stable, in place (std::stable_sort takes a buffer from the heap every frame),
    // and a frame has a handful of canvases.
    for (std::size_t i = 1; i < _canvasRoots.size(); ++i)
        for (std::size_t j = i; j > 0 && _canvasRoots[j]->SortingOrder() < _canvasRoots[j - 1]->SortingOrder(); --j)
            std::swap(_canvasRoots[j], _canvasRoots[j - 1]);
    // Each record stores where its canvas begins in the three lists, so it is written before the
    // visit. If the first canvas adds 3 rects and 1 text, the second starts at rect 3 and text 1;
    // a canvas ends where the next begins, or at the end of the list.
    for (const Canvas* canvas : _canvasRoots) {
        if (records)
            records->canvases.push_back({static_cast<std::uint32_t>(records->rects.size()),
                                         static_cast<std::uint32_t>(records->texts.size()),
                                         static_cast<std::uint32_t>(records->fields.size()), canvas->SortingOrder()});
        walker.Visit(canvas->GetGameObject(), screen);
    }
}

void DrawList::ExtractWorldTexts() {
    // World-space UI: the outermost rect transform of a branch is its root, centred on its object;
    // rectangles below it are placed inside it as on a canvas, in metres.
    struct WorldUi {
        // The whole branch shares the anchor of its outermost rect transform. Below that, only the
        // rectangle changes, and the objects' own world positions are not used.
        Vector3 anchor;
        ScreenRect rect;
    };
    struct Walker {
        DrawList& list;
        void Visit(const GameObject& object, const WorldUi* parentUi) {
            // A canvas ends the branch, since WalkCanvases deals with screen UI.
            if (!object.ActiveSelf() || object.GetComponent<Canvas>()) return;
            WorldUi here;
            const WorldUi* ui = parentUi;
            if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
                // An outermost rectangle has an empty parent, so its anchors have no effect and
                // its size is the size delta alone. A delta of (2, 1) with a centred pivot and no
                // anchored position spans (-1, -0.5) to (1, 0.5) around the anchor.
                here = parentUi ? WorldUi{parentUi->anchor, Place(*rect, parentUi->rect)}
                                : WorldUi{object.GetTransform().Position(), Place(*rect, {{0, 0}, {0, 0}})};
                // Points at a local of this call, which is fine because the children are visited
                // before it returns.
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
                // Outside world UI an image has no rectangle to fill, so it travels with the text
                // record of the same object; without an enabled text it is not recorded. Inside
                // world UI it already has its own record above.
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
        // Only objects without a parent start a walk; the rest are reached through their parents
        // and would otherwise be recorded twice.
        for (const auto& object : scene->Objects())
            if (!object->GetTransform().Parent() && object->ActiveInHierarchy()) walker.Visit(*object, nullptr);
    };
    walkScene(SceneManager::ActiveScene());
    walkScene(&SceneManager::PersistentScene());
}

}  // namespace seaside
