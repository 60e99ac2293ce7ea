#pragma once
// DrawList: what a viewer draws for one frame, filled in the render-extraction phase of a frame the
// driver asked to draw (RequestFrame) and read by whoever drives the game afterwards; a headless run
// that asks for no frame never pays for it. Flat records only: world shapes (pose, scale, shape, colour,
// material), playing particle effects, lines and trails (their points in one shared array), then UI
// rectangles, texts, input fields and playing UI particle emitters in screen pixels (origin
// bottom-left), canvas by canvas in hierarchy order (where each canvas's records begin is listed).
// Each shape names the object it was drawn for, so a viewer can tell what it is without walking the
// renderers. A viewer may also ask for the texts that float in the world (on objects outside any
// canvas). What a pointer can press is the UI's (ClickTargets, engine/ui/click_targets.h): the
// extraction lists the controls it lays out there, so a pointer sees what the frame drew.
// Pointers (materials, texts) stay valid until the next frame's extraction.
// Nothing in engine/ or game/ draws; storage is reused, so a steady frame allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/click_targets.h"

namespace seaside {

class GameObject;

struct DrawShape {
    ShapeType shape = ShapeType::Box;
    Vector3 position{0, 0, 0};  // world centre of the shape (offset applied)
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};  // world size: the shape's size times the object's world scale
    Color color;
    const Material* material = nullptr;
    const GameObject* object = nullptr;  // the renderer's object: its name and parents tell what it is
};

// A playing particle effect: where it plays and how far it is (world or, for UI emitters, a screen
// rectangle in min/max with position at its centre).
struct DrawEffect {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    float elapsed = 0;   // seconds since it was played
    float duration = 0;  // seconds of one cycle
    bool loop = false;
    bool ui = false;
    Color color;
};

// A polyline in world space: LinePoints()[first … first + count). Trails run oldest point first.
struct DrawLine {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    float width = 0;
    Color color;
    bool trail = false;
};

struct DrawRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Color color;
    float fillAmount = 1;
    const std::string* sprite = nullptr;
};

struct DrawText {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Color color;
    const std::string* text = nullptr;
};

// A text on an object outside any canvas (a floating "+" text): drawn at its object's world position,
// with the object's image (if any) beside it. Inside world-space UI (rect transforms outside any canvas,
// such as the bubble over a customer) position is that UI's root and min/max its rectangle in metres
// on a plane facing the camera, centred on the root; elsewhere min and max are zero.
struct DrawWorldText {
    Vector3 position{0, 0, 0};
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Color color;
    const std::string* text = nullptr;
    const std::string* sprite = nullptr;  // null without an enabled image
    Color spriteColor;
};

// An image of world-space UI: a rectangle in metres on a plane facing the camera, around its root's
// world position (see DrawWorldText), drawn in hierarchy order.
struct DrawWorldRect {
    Vector3 anchor{0, 0, 0};
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Color color;
    float fillAmount = 1;
    const std::string* sprite = nullptr;
};

class Component;
class InputField;

// An editable text field of a canvas: its screen rectangle, its text and the field, which takes
// what a player types (InputField::Type). Listed in hierarchy order among its canvas's records.
struct DrawField {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    const std::string* text = nullptr;
    bool interactable = true;
    Ref<InputField> field;
};

// Where an outermost canvas's records begin in Rects(), Texts() and Fields(): they run up to the
// next canvas's beginning (or the end). Canvases come in drawing order, so a viewer that draws each
// canvas's images and then its texts keeps a later canvas on top of an earlier one's texts.
struct DrawCanvas {
    std::uint32_t firstRect = 0;
    std::uint32_t firstText = 0;
    std::uint32_t firstField = 0;
    int sortingOrder = 0;
};

class DrawList {
public:
    // The current world's list, which the render phase fills when a frame was asked for.
    static DrawList& Current();

    const std::vector<DrawShape>& Shapes() const { return _shapes; }
    const std::vector<DrawEffect>& Effects() const { return _effects; }
    const std::vector<DrawLine>& Lines() const { return _lines; }
    const std::vector<Vector3>& LinePoints() const { return _linePoints; }
    const std::vector<DrawRect>& Rects() const { return _rects; }
    const std::vector<DrawText>& Texts() const { return _texts; }
    const std::vector<DrawField>& Fields() const { return _fields; }
    const std::vector<DrawCanvas>& Canvases() const { return _canvases; }
    const std::vector<DrawWorldText>& WorldTexts() const { return _worldTexts; }
    const std::vector<DrawWorldRect>& WorldRects() const { return _worldRects; }
    const Vector2& ScreenSize() const { return _screenSize; }

    // World texts and world-space UI images cost a walk over the active objects each frame, so only a viewer that shows them
    // asks for them (off by default; a world reset turns it off).
    void SetWorldTextsWanted(bool wanted) { _worldTextsWanted = wanted; }
    bool WorldTextsWanted() const { return _worldTextsWanted; }
    std::uint64_t Frame() const { return _frame; }

    // Asks for the list of the next frame: its render phase fills it. A driver that draws calls it
    // before every frame it steps; without a request the render phase does nothing.
    void RequestFrame() { _frameRequested = true; }
    bool FrameRequested() const { return _frameRequested; }

    // Rebuilds the list from the live scene (the render phase calls it when a frame was asked for;
    // tests may too).
    void Extract();
    void Clear();

private:
    friend struct detail::TypedModuleBox<DrawList>;
    DrawList();
    void Render();
    void ExtractShapes();
    void ExtractEffects();
    void ExtractLines();
    // The canvases' records, and the controls among them for ClickTargets.
    void ExtractCanvases();
    void ExtractWorldTexts();

    std::vector<DrawShape> _shapes;
    std::vector<DrawEffect> _effects;
    std::vector<DrawLine> _lines;
    std::vector<Vector3> _linePoints;
    std::vector<DrawRect> _rects;
    std::vector<DrawText> _texts;
    std::vector<DrawField> _fields;
    std::vector<DrawCanvas> _canvases;
    CanvasWalk _canvasWalk;  // keeps the walk's scratch storage
    std::vector<DrawWorldText> _worldTexts;
    std::vector<DrawWorldRect> _worldRects;
    bool _worldTextsWanted = false;
    bool _frameRequested = false;
    Vector2 _screenSize{1080, 1920};
    std::uint64_t _frame = 0;
};

}  // namespace seaside
