/*
 * Draws the frame's shapes, lines and world effects with two OpenGL programs. Shapes go first
 * through a lit program, one draw call each, opaque ones before translucent ones. Lines and
 * particle bursts are then turned into coloured triangles in world space, gathered in _flat and
 * sent in one call, tested against the depth the shapes left. The mesh buffers are made once in
 * the constructor; _flat and _translucent are refilled each frame. A GL context has to be current
 * from construction to destruction.
 */
#include "apps/viewer/world_renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "apps/viewer/shape_meshes.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"

namespace seaside::viewer {
namespace {

// The fog colour in kLitFragment repeats these numbers; they have to match for distant shapes to
// fade into the background.
constexpr float kSky[3] = {0.55f, 0.78f, 0.93f};

// Scale comes in apart from uModel, so the normal can be divided by it, which keeps it
// perpendicular to a stretched surface. The floor of 1e-4 prevents a division by zero on a flat
// axis. A capsule scales its round ends by d and moves them apart by what is left of the height: a
// scale of (1, 3, 1) gives d = 1 and an offset of 1 times aSide. When the height is below d the
// offset is 0.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSide;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec3 uScale;
uniform int uCapsule;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec3 size = max(abs(uScale), vec3(1e-4));
    vec3 p;
    vec3 n;
    if (uCapsule == 1) {
        float d = min(size.x, size.z);
        p = vec3(aPosition.x * size.x, aPosition.y * d + aSide * max(0.0, (size.y - d) * 0.5), aPosition.z * size.z);
        n = aNormal / vec3(size.x, d, size.z);
    } else {
        p = aPosition * uScale;
        n = aNormal / size;
    }
    vec4 world = uModel * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * n;
    gl_Position = uViewProj * world;
}
)";

// Light is a fixed 0.30, up to 0.25 more for facing up, and up to 0.60 from the sun; a surface
// facing straight down gets 0.30 alone. Fog begins 70 units from the eye and stops growing at 190,
// where (190 - 70) / 150 = 0.8, so far shapes keep a fifth of their own colour.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uLight), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    vec3 c = uColor.rgb * (0.30 + 0.25 * sky + 0.60 * sun);
    float fog = clamp((length(vWorld - uEye) - 70.0) / 150.0, 0.0, 0.8);
    fragColor = vec4(mix(c, vec3(0.55, 0.78, 0.93), fog), uColor.a);
}
)";

const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "seaside-viewer: shader: %s\n", log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // A shader attached to a program is only marked here; OpenGL frees it when the program is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    return program;
}

// The vertex array has to be bound first: it records the index buffer and, at each
// glVertexAttribPointer, the vertex buffer bound then. Unbinding it at the end keeps later binds
// from changing this mesh. Locations 0, 1 and 2 match kLitVertex.
void MakeMesh(GLuint& vao, GLuint& vbo, GLuint& ibo, int& count, const MeshData& data) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, side)));
    count = static_cast<int>(data.indices.size());
    glBindVertexArray(0);
}

// Directions of a burst's particles: spread over the upper half of the sphere by the golden angle,
// so every burst looks alike without a random generator.
Vector3 BurstDirection(int k, int count) {
    // The heights are evenly spaced inside 0.25 … 1: with 14 particles they run from about 0.28 to
    // 0.97. The flat part then makes the direction one unit long.
    const float up = 0.25f + 0.75f * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    const float around = static_cast<float>(k) * 2.39996f;
    const float flat = std::sqrt(std::max(0.0f, 1 - up * up));
    return {flat * std::cos(around), up, flat * std::sin(around)};
}

}  // namespace

View View::Of(const Camera& camera, int pixelWidth, int pixelHeight) {
    View v;
    v.position = camera.GetTransform().Position();
    v.rotation = camera.GetTransform().Rotation();
    v.fieldOfView = camera.FieldOfView();
    v.nearPlane = camera.NearClipPlane();
    v.farPlane = camera.FarClipPlane();
    v.pixelWidth = std::max(pixelWidth, 1);
    v.pixelHeight = std::max(pixelHeight, 1);
    return v;
}

// The engine's frame is left-handed (+Z forward), as is a left-handed projection: a point maps to
// the same screen place as Camera::WorldToScreenPoint gives, so UI placed over the world lines up.
glm::mat4 View::ViewProjection() const {
    // Places the camera in the world; its inverse takes world points into the camera's frame. NO
    // in the projection's name means depth from -1 to 1, as OpenGL expects by default.
    const glm::mat4 pose = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * glm::inverse(pose);
}

WorldRenderer::WorldRenderer() {
    _litProgram = Link(kLitVertex, kLitFragment);
    _uViewProj = glGetUniformLocation(_litProgram, "uViewProj");
    _uModel = glGetUniformLocation(_litProgram, "uModel");
    _uScale = glGetUniformLocation(_litProgram, "uScale");
    _uCapsule = glGetUniformLocation(_litProgram, "uCapsule");
    _uColor = glGetUniformLocation(_litProgram, "uColor");
    _uLight = glGetUniformLocation(_litProgram, "uLight");
    _uEye = glGetUniformLocation(_litProgram, "uEye");
    _flatProgram = Link(kFlatVertex, kFlatFragment);
    _uFlatViewProj = glGetUniformLocation(_flatProgram, "uViewProj");

    const MeshData sphere = SphereMesh(20, 12);
    // In the order of ShapeType's values, which index _meshes. The capsule uses the sphere's data,
    // and the vertex shader stretches it.
    const MeshData meshes[5] = {BoxMesh(), sphere, sphere, CylinderMesh(20), PlaneMesh()};
    for (int i = 0; i < 5; ++i) {
        Mesh& m = i == static_cast<int>(ShapeType::Capsule) ? _capsule : _meshes[i];
        MakeMesh(m.vao, m.vbo, m.ibo, m.indexCount, meshes[i]);
    }
    // DrawOneShape can then pick a mesh by type alone. Both entries name the same buffers, so the
    // destructor skips this one and deletes those of _capsule.
    _meshes[static_cast<int>(ShapeType::Capsule)] = _capsule;

    glGenVertexArrays(1, &_flatVao);
    glBindVertexArray(_flatVao);
    glGenBuffers(1, &_flatVbo);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVbo);
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
    _flat.reserve(4096);
    _translucent.reserve(256);
}

WorldRenderer::~WorldRenderer() {
    for (int i = 0; i < 5; ++i) {
        if (i == static_cast<int>(ShapeType::Capsule)) continue;
        glDeleteVertexArrays(1, &_meshes[i].vao);
        glDeleteBuffers(1, &_meshes[i].vbo);
        glDeleteBuffers(1, &_meshes[i].ibo);
    }
    glDeleteVertexArrays(1, &_capsule.vao);
    glDeleteBuffers(1, &_capsule.vbo);
    glDeleteBuffers(1, &_capsule.ibo);
    glDeleteVertexArrays(1, &_flatVao);
    glDeleteBuffers(1, &_flatVbo);
    glDeleteProgram(_litProgram);
    glDeleteProgram(_flatProgram);
}

void WorldRenderer::Draw(const DrawList& list, const View& view) {
    _drawCalls = 0;
    glViewport(0, 0, view.pixelWidth, view.pixelHeight);
    glClearColor(kSky[0], kSky[1], kSky[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const glm::mat4 viewProjection = view.ViewProjection();
    DrawShapes(list, viewProjection, view);
    _flat.clear();
    BuildLines(list, view);
    BuildEffects(list, view);
    DrawFlat(viewProjection);
    glDisable(GL_DEPTH_TEST);
    // glClear leaves depth alone while the mask is off, so the next frame relies on it being on.
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawShapes(const DrawList& list, const glm::mat4& viewProjection, const View& view) {
    glUseProgram(_litProgram);
    glUniformMatrix4fv(_uViewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vector3 light = glm::normalize(Vector3(-0.35f, -1.0f, 0.45f));
    glUniform3f(_uLight, light.x, light.y, light.z);
    glUniform3f(_uEye, view.position.x, view.position.y, view.position.z);
    glDisable(GL_BLEND);
    _translucent.clear();
    for (const DrawShape& shape : list.Shapes()) {
        // Invisible shapes cost no draw call. Those with alpha below 1 wait until the opaque
        // shapes have filled the depth buffer, so they are hidden behind them yet blend over what
        // lies beyond.
        if (shape.color.a <= 0) continue;
        if (shape.color.a < 1) {
            _translucent.push_back(&shape);
            continue;
        }
        DrawOneShape(shape);
    }
    if (_translucent.empty()) return;
    // Far to near, without writing depth, so overlapping translucent shapes blend in order.
    std::sort(_translucent.begin(), _translucent.end(), [&](const seaside::DrawShape* a, const seaside::DrawShape* b) {
        return glm::length(a->position - view.position) > glm::length(b->position - view.position);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const seaside::DrawShape* shape : _translucent) DrawOneShape(*shape);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawOneShape(const seaside::DrawShape& shape) {
    const Mesh& mesh = _meshes[static_cast<int>(shape.shape)];
    // Only position and rotation; scale goes separately because the shader needs it for normals
    // and capsules. The lit program must be in use already, as DrawShapes sees to.
    const glm::mat4 model = glm::translate(glm::mat4(1), shape.position) * glm::mat4_cast(shape.rotation);
    glUniformMatrix4fv(_uModel, 1, GL_FALSE, glm::value_ptr(model));
    glUniform3f(_uScale, shape.scale.x, shape.scale.y, shape.scale.z);
    glUniform1i(_uCapsule, shape.shape == ShapeType::Capsule ? 1 : 0);
    glUniform4f(_uColor, shape.color.r, shape.color.g, shape.color.b, shape.color.a);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

void WorldRenderer::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
                            const Color& cb) {
    // a, b carry colour ca; c, d carry cb.
    auto vertex = [](const Vector3& p, const Color& k) {
        return FlatVertex{{p.x, p.y, p.z}, {k.r, k.g, k.b, k.a}};
    };
    // Two triangles, a b c and a c d, so the corners have to be given in order round the quad.
    _flat.push_back(vertex(a, ca));
    _flat.push_back(vertex(b, ca));
    _flat.push_back(vertex(c, cb));
    _flat.push_back(vertex(a, ca));
    _flat.push_back(vertex(c, cb));
    _flat.push_back(vertex(d, cb));
}

// Turns each segment into a flat ribbon that faces the eye. The cross product is perpendicular
// both to the segment and to the line of sight, and is rescaled to half the width; widths under
// 0.03 are raised to it, so a line of width 0 still shows.
void WorldRenderer::BuildLines(const DrawList& list, const View& view) {
    const std::vector<Vector3>& points = list.LinePoints();
    for (const DrawLine& line : list.Lines()) {
        const float half = std::max(line.width, 0.03f) * 0.5f;
        for (std::uint32_t i = 0; i + 1 < line.count; ++i) {
            const Vector3& a = points[line.first + i];
            const Vector3& b = points[line.first + i + 1];
            const Vector3 along = b - a;
            Vector3 side = glm::cross(along, a - view.position);
            const float length = glm::length(side);
            // No sideways direction exists for two equal points or a segment aimed straight at the
            // eye, and the division below needs a length above 0.
            if (length < 1e-6f) continue;
            side *= half / length;
            Color ca = line.color, cb = line.color;
            if (line.trail) {  // oldest point first: fade in toward the object
                // A trail of 5 points has 4 segments: the first goes from alpha 0 to a quarter of
                // the line's own, the last from three quarters to all of it.
                ca.a *= static_cast<float>(i) / static_cast<float>(line.count - 1);
                cb.a *= static_cast<float>(i + 1) / static_cast<float>(line.count - 1);
            }
            AddQuad(a - side, a + side, b + side, b - side, ca, cb);
        }
    }
}

// Works out the particles from the elapsed time alone, so nothing is stored between frames. In a
// burst of duration 1 at 0.5 s, they are 1.5 units out and 0.625 down, at half alpha and with a
// half-size of 0.143.
void WorldRenderer::BuildEffects(const DrawList& list, const View& view) {
    constexpr int kParticles = 14;
    const Vector3 right = view.rotation * Vector3(1, 0, 0);
    const Vector3 up = view.rotation * Vector3(0, 1, 0);
    for (const DrawEffect& effect : list.Effects()) {
        if (effect.ui) continue;  // drawn with the UI
        const float duration = effect.duration > 0 ? effect.duration : 1.0f;
        const float t = effect.loop ? std::fmod(effect.elapsed, duration) : std::min(effect.elapsed, duration);
        const float life = t / duration;
        Color color = effect.color;
        color.a *= 1 - life;
        const float size = 0.22f * (1 - 0.7f * life);
        for (int k = 0; k < kParticles; ++k) {
            // The fall is added after the effect's rotation, so it points down the world's Y
            // whichever way the burst is turned.
            const Vector3 p = effect.position + effect.rotation * BurstDirection(k, kParticles) * (3.0f * t) +
                              Vector3(0, -2.5f * t * t, 0);
            AddQuad(p - right * size - up * size, p + right * size - up * size, p + right * size + up * size,
                    p - right * size + up * size, color, color);
        }
    }
}

void WorldRenderer::DrawFlat(const glm::mat4& viewProjection) {
    if (_flat.empty()) return;
    glUseProgram(_flatProgram);
    glUniformMatrix4fv(_uFlatViewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVbo);
    const std::size_t bytes = _flat.size() * sizeof(FlatVertex);
    // Grows at least twofold, so a slowly rising count doesn't reallocate each frame: 1200 bytes
    // needed with 1000 held makes 2000. Smaller frames reuse the buffer.
    if (bytes > _flatCapacity) {
        _flatCapacity = std::max(bytes, _flatCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_flatCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _flat.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is tested but not written, so overlapping quads blend in the order they were added,
    // lines before effects.
    glDepthMask(GL_FALSE);
    // Lines lie on the ground (pointers, the ground stripe): pulled toward the eye, they win the depth
    // test against the surface under them instead of flickering through it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -32);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_flat.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    ++_drawCalls;
    glBindVertexArray(0);
}

}  // namespace seaside::viewer
