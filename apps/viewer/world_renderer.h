#pragma once
// WorldRenderer: draws the world part of the frame's draw list with OpenGL 3.3 core, from the main
// camera's view: a sky, then every shape as its model (shape_models.h) lit by a sun that casts
// shadows (a shadow map around what the view looks at) and by the sky, with moving water; the parts
// of one mesh in one instanced call, translucent parts after the opaque ones; lines and trails as ribbons facing the camera (trails fade toward their oldest
// point); playing particle effects as bursts of small quads. It only reads the draw list and the
// camera; storage is reused, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "apps/viewer/shape_models.h"
#include "engine/draw/draw_list.h"
#include "engine/math/math.h"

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
    // Where a world point shows in the window (pixels from the top left); false behind the view.
    bool ToWindow(const Vector3& point, Vector2& window) const;
    // Window pixels per metre on a plane facing the view at a point (and the point in the window);
    // zero behind the view.
    float PixelsPerMetre(const Vector3& point, Vector2& window) const;
};

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears the frame and draws the list's shapes, lines and world effects; `seconds` moves the water.
    void Draw(const DrawList& list, const View& view, double seconds);
    // A frame without a camera: the sky alone.
    void DrawEmpty(int pixelWidth, int pixelHeight);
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
    struct Instance {  // one model part, as the lit shader reads it
        float position[3];
        float rotation[4];  // x y z w
        float scale[3];
        float color[4];
        float kind[2];  // surface, capsule (1) or not (0)
    };
    struct Batch {  // a mesh's opaque instances from `first`: fine casters, coarse (casters first), fine
        int first = 0;
        int fineCasters = 0;
        int coarseCasters = 0;
        int coarse = 0;
        int fine = 0;
        int casters() const { return fineCasters + coarseCasters; }
    };
    void DrawSky();
    void DrawShadowMap(const View& view);
    void DrawParts(const glm::mat4& viewProjection, const View& view, double seconds);
    void BuildInstances(const View& view);
    void DrawInstances(const Mesh& mesh, int first, int count);
    void BuildLines(const DrawList& list, const View& view);
    void BuildEffects(const DrawList& list, const View& view);
    void DrawFlat(const glm::mat4& viewProjection);
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
                 const Color& cb);

    unsigned _litProgram = 0, _flatProgram = 0, _depthProgram = 0, _skyProgram = 0, _skyVao = 0;
    unsigned _shadowFbo = 0, _shadowTexture = 0;
    int _shadowSize = 1024;
    glm::mat4 _sunViewProj{1};
    int _uSunViewProj = -1, _uTime = -1, _uShadow = -1, _uShadows = -1;
    int _uDepthViewProj = -1;
    ShapeModels _models;
    int _uViewProj = -1, _uLight = -1, _uEye = -1;
    int _uFlatViewProj = -1;
    Mesh _meshes[static_cast<int>(PartMesh::Count)];  // by PartMesh
    Mesh _coarseMeshes[static_cast<int>(PartMesh::Count)];
    unsigned _flatVao = 0, _flatVbo = 0;
    std::size_t _flatCapacity = 0;
    std::vector<FlatVertex> _flat;
    std::vector<const ModelPart*> _translucent;
    std::vector<PartMesh> _translucentMeshes;  // by translucent instance
    std::vector<Instance> _instances;
    std::size_t _translucentFirst = 0;  // where the translucent instances begin
    Batch _batches[static_cast<int>(PartMesh::Count)];
    unsigned _instanceVbo = 0;
    std::size_t _instanceCapacity = 0;
    int _drawCalls = 0;
};

}  // namespace seaside::viewer
