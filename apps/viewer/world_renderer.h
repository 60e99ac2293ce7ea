#pragma once
// WorldRenderer: draws the world part of the frame's draw list with OpenGL 3.3 core, from the main
// camera's view: every shape lit by a sun and the sky, with depth; translucent shapes after the
// opaque ones; lines and trails as ribbons facing the camera (trails fade toward their oldest
// point); playing particle effects as bursts of small quads. It only reads the draw list and the
// camera; storage is reused, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/draw_list.h"

namespace seaside {
class Camera;
}

namespace seaside::viewer {

// The view a frame is drawn with: the camera's pose and lens, and the drawable size in pixels.
struct View {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    int pixelWidth = 1;
    int pixelHeight = 1;

    static View Of(const Camera& camera, int pixelWidth, int pixelHeight);
    glm::mat4 ViewProjection() const;
};

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears the frame and draws the list's shapes, lines and world effects.
    void Draw(const DrawList& list, const View& view);
    int DrawCalls() const { return _drawCalls; }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    struct FlatVertex {
        float position[3];
        float color[4];
    };
    void DrawShapes(const DrawList& list, const glm::mat4& viewProjection, const View& view);
    void DrawOneShape(const seaside::DrawShape& shape);
    void BuildLines(const DrawList& list, const View& view);
    void BuildEffects(const DrawList& list, const View& view);
    void DrawFlat(const glm::mat4& viewProjection);
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
                 const Color& cb);

    unsigned _litProgram = 0, _flatProgram = 0;
    int _uViewProj = -1, _uModel = -1, _uScale = -1, _uCapsule = -1, _uColor = -1, _uLight = -1, _uEye = -1;
    int _uFlatViewProj = -1;
    Mesh _meshes[5];  // by ShapeType
    Mesh _capsule;
    unsigned _flatVao = 0, _flatVbo = 0;
    std::size_t _flatCapacity = 0;
    std::vector<FlatVertex> _flat;
    std::vector<const DrawShape*> _translucent;
    int _drawCalls = 0;
};

}  // namespace seaside::viewer
