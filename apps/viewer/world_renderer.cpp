/*
 * Draws the world's share of a frame from a DrawList and a View. The list is first turned into
 * model parts, which become one instance buffer sorted into runs that both the shadow pass and the
 * view pass draw from. The view pass goes opaque parts, sky, translucent parts, and last the lines
 * and effects, which are rebuilt each frame as flat coloured triangles. The order matters: the
 * shadow pass needs the uploaded instances, the lit pass needs the sun matrix and depth texture
 * the shadow pass leaves, and blended things need the opaque depth. All of it, construction and
 * destruction included, needs the GL context to be current.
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


// One instance per model part: its pose, size, colour and surface come with the instance, so every
// part of one mesh is drawn by one call (the software renderer pays dearly for each call).
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSide;
layout(location = 3) in vec3 iPosition;
layout(location = 4) in vec4 iRotation;
layout(location = 5) in vec3 iScale;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec2 iKind;
uniform mat4 uViewProj;
uniform mat4 uSunViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vSun;
out vec4 vColor;
flat out int vSurface;
vec3 Turn(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
void main() {
    vec3 size = max(abs(iScale), vec3(1e-4));
    vec3 p;
    vec3 n;
    if (iKind.y > 0.5) {
        float d = min(size.x, size.z);
        p = vec3(aPosition.x * size.x, aPosition.y * d + aSide * max(0.0, (size.y - d) * 0.5), aPosition.z * size.z);
        n = aNormal / vec3(size.x, d, size.z);
    } else {
        p = aPosition * iScale;
        n = aNormal / size;
    }
    vec4 world = vec4(iPosition + Turn(iRotation, p), 1.0);
    vWorld = world.xyz;
    vNormal = Turn(iRotation, n);
    vSun = uSunViewProj * world;
    vColor = iColor;
    vSurface = int(iKind.x + 0.5);
    gl_Position = uViewProj * world;
}
)";

// Sun and sky light, the sun's shadow map (4 taps, softened), and the surfaces: water with moving
// ripples and foam-light crests, sand with a faint grain, glowing parts that ignore the shade.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vSun;
in vec4 vColor;
flat in int vSurface;
uniform vec3 uLight;
uniform vec3 uEye;
uniform float uTime;
uniform sampler2D uShadow;
uniform int uShadows;
out vec4 fragColor;
float Lit() {
    if (uShadows == 0) return 1.0;
    vec3 p = vSun.xyz / vSun.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * 1.5 * texel;
        lit += p.z - 0.002 > texture(uShadow, p.xy + o).r ? 0.0 : 1.0;
    }
    return lit * 0.25;
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 base = vColor.rgb;
    if (vSurface == 1) {
        float t = uTime;
        vec2 q = vWorld.xz;
        float w1 = sin(q.x * 0.9 + t * 1.3) * cos(q.y * 0.7 - t * 1.1);
        float w2 = sin((q.x + q.y) * 1.7 - t * 2.1);
        n = normalize(n + vec3(0.18 * w1, 0.0, 0.18 * w2));
        float crest = smoothstep(0.75, 0.98, 0.5 + 0.5 * w1 * w2);
        base = mix(base, vec3(0.55, 0.85, 0.95), 0.25 + 0.2 * w2) + crest * 0.25;
    } else if (vSurface == 2) {
        float ripple = sin(vWorld.x * 0.8 + sin(vWorld.z * 0.5) * 1.5) * sin(vWorld.z * 0.6);
        base *= 0.97 + 0.03 * ripple;
    }
    float shade = Lit();
    float sun = max(dot(n, -uLight), 0.0) * shade;
    float sky = 0.5 + 0.5 * n.y;
    vec3 c = base * (0.42 + 0.22 * sky + 0.55 * sun);
    if (vSurface == 1) {
        vec3 v = normalize(uEye - vWorld);
        c += pow(max(dot(reflect(uLight, n), v), 0.0), 40.0) * 0.6 * shade;
    }
    if (vSurface == 3) c = base * (0.85 + 0.25 * sun);
    float fog = clamp((length(vWorld - uEye) - 80.0) / 160.0, 0.0, 0.7);
    fragColor = vec4(mix(c, vec3(0.62, 0.82, 0.95), fog), vColor.a);
}
)";

// Paired with kLitVertex, so shadows take the same shapes as the lit parts. No colour is written;
// the depth is stored by the rasteriser itself.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: a full-screen gradient from the horizon's haze to a deeper blue above.
const char* kSkyVertex = R"(#version 330 core
out vec2 vAt;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vAt = p;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";
// The gradient depends on the height in the window alone (t is 0 at the bottom edge, 1 at the
// top), so it doesn't move when the camera tilts.
const char* kSkyFragment = R"(#version 330 core
in vec2 vAt;
out vec4 fragColor;
void main() {
    float t = clamp(vAt.y * 0.5 + 0.5, 0.0, 1.0);
    fragColor = vec4(mix(vec3(0.75, 0.9, 0.98), vec3(0.33, 0.6, 0.9), t), 1.0);
}
)";

// Positions arrive in world space and colours per vertex, so there is no model matrix and no
// lighting.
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

// Attribute locations are fixed by the layout qualifiers in the shaders, so nothing has to be
// bound before linking. Deleting an attached shader only marks it: it lives on until its program
// is deleted, which leaves the program as the one thing to free.
GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    return program;
}

// The vertex array remembers the index buffer and the layout of attributes 0 to 2, so a draw only
// has to bind the array. Attributes 3 to 7 are merely switched on here; DrawInstances must point
// them at the instance buffer before each draw.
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
    for (GLuint attribute = 3; attribute <= 7; ++attribute) {  // per instance (pointed at per draw)
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    count = static_cast<int>(data.indices.size());
    glBindVertexArray(0);
}

// Directions of a burst's particles: spread over the upper half of the sphere by the golden angle,
// so every burst looks alike without a random generator.
Vector3 BurstDirection(int k, int count) {
    // With 14 particles, up runs from about 0.28 to 0.97: none flies level or straight up. The
    // flat part below completes the vector to length 1, and its max() keeps rounding from putting
    // a negative number under the root.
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
    // A window of zero height would otherwise divide by zero in the aspect ratio.
    v.pixelWidth = std::max(pixelWidth, 1);
    v.pixelHeight = std::max(pixelHeight, 1);
    return v;
}

// The engine's frame is left-handed (+Z forward), as is a left-handed projection: a point maps to
// the same screen place as Camera::WorldToScreenPoint gives, so UI placed over the world lines up.
glm::mat4 View::ViewProjection() const {
    // The pose places the camera in the world; its inverse brings world points into the camera's
    // frame. The field of view is vertical and in degrees, so a wider window shows more at the
    // sides.
    const glm::mat4 pose = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * glm::inverse(pose);
}

bool View::ToWindow(const Vector3& point, Vector2& window) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(point, 1);
    // For this projection w is the distance in front of the camera along its view direction.
    // Points at or behind the eye have no place in the window: the result is false and window
    // stays untouched. Points ahead but outside the picture still return true, with coordinates
    // beyond its edges.
    if (clip.w <= 1e-4f) return false;
    // Clip space runs from -1 to 1 with y up, the window from the top left with y down. In a
    // 540x960 window the middle (0, 0) lands on (270, 480), and the top right corner (1, 1) on
    // (540, 0).
    window = {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(pixelWidth),
              (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(pixelHeight)};
    return true;
}

float View::PixelsPerMetre(const Vector3& point, Vector2& window) const {
    Vector2 aside;
    // The second point lies one metre to the view's right, so both have the same depth and their
    // distance in pixels is the scale there. As a by-product window receives the first point's
    // place; use it only when the result isn't 0.
    if (!ToWindow(point, window) || !ToWindow(point + rotation * Vector3(1, 0, 0), aside)) return 0;
    return glm::length(aside - window);
}

WorldRenderer::WorldRenderer() {
    _litProgram = Link(kLitVertex, kLitFragment);
    _uViewProj = glGetUniformLocation(_litProgram, "uViewProj");
    _uLight = glGetUniformLocation(_litProgram, "uLight");
    _uEye = glGetUniformLocation(_litProgram, "uEye");
    _uSunViewProj = glGetUniformLocation(_litProgram, "uSunViewProj");
    _uTime = glGetUniformLocation(_litProgram, "uTime");
    _uShadow = glGetUniformLocation(_litProgram, "uShadow");
    _uShadows = glGetUniformLocation(_litProgram, "uShadows");
    _depthProgram = Link(kLitVertex, kDepthFragment);
    // The depth program shares the lit vertex shader, so its uViewProj is given the sun's matrix
    // instead of the camera's.
    _uDepthViewProj = glGetUniformLocation(_depthProgram, "uViewProj");
    _flatProgram = Link(kFlatVertex, kFlatFragment);
    _uFlatViewProj = glGetUniformLocation(_flatProgram, "uViewProj");
    _skyProgram = Link(kSkyVertex, kSkyFragment);
    // Holds no attributes, since the sky's corners come from gl_VertexID, but the core profile
    // refuses to draw without a bound vertex array.
    glGenVertexArrays(1, &_skyVao);

    glGenBuffers(1, &_instanceVbo);
    // Two of each round mesh: the software renderer shades vertices on one thread, so small parts
    // and the blurry shadow map take a coarse one.
    const MeshData sphere = SphereMesh(16, 10), coarseSphere = SphereMesh(8, 6);
    // Both arrays are indexed by PartMesh, so their entries must keep that enum's order and a new
    // mesh kind needs an entry in each.
    const MeshData meshes[] = {BoxMesh(), sphere, sphere, CylinderMesh(16), PlaneMesh(), ConeMesh(16)};
    const MeshData coarse[] = {BoxMesh(), coarseSphere, coarseSphere, CylinderMesh(8), PlaneMesh(), ConeMesh(8)};
    for (int i = 0; i < static_cast<int>(PartMesh::Count); ++i) {
        MakeMesh(_meshes[i].vao, _meshes[i].vbo, _meshes[i].ibo, _meshes[i].indexCount, meshes[i]);
        MakeMesh(_coarseMeshes[i].vao, _coarseMeshes[i].vbo, _coarseMeshes[i].ibo, _coarseMeshes[i].indexCount, coarse[i]);
    }
    _instances.reserve(1024);

    // The sun's shadow map: depth only, compared by hand in the lit shader.
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // No filtering: the shader compares each tap with the stored depth and averages the answers.
    // Blending depths before the comparison would give a surface that isn't there.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Taps reach 0.75 texel to each side of the point, so at the border they can leave the map;
    // clamping keeps them from reading the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has no colour attachment, and with a draw or read buffer still set it would
    // count as incomplete. The setting belongs to this framebuffer, not to the window's.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // This layout is set once. DrawFlat may later give the buffer new storage, but under the same
    // name, so the pointers stay valid.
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
    for (Mesh& mesh : _coarseMeshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
    }
    for (Mesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
    }
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteVertexArrays(1, &_flatVao);
    glDeleteVertexArrays(1, &_skyVao);
    glDeleteBuffers(1, &_flatVbo);
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteProgram(_litProgram);
    glDeleteProgram(_depthProgram);
    glDeleteProgram(_flatProgram);
    glDeleteProgram(_skyProgram);
}

// Drawn at the far plane with the depth test on, after the opaque parts, so it only fills what they
// left empty (the software renderer pays for every pixel shaded).
void WorldRenderer::DrawSky() {
    // Sets its own depth state because DrawEmpty calls it without the setup in Draw.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glUseProgram(_skyProgram);
    glBindVertexArray(_skyVao);
    // One triangle with corners (-1, -1), (3, -1) and (-1, 3), larger than the window, covers it
    // without a diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Must be switched back on: glClear obeys the depth mask, so the next frame's depth would not
    // be cleared.
    glDepthMask(GL_TRUE);
    ++_drawCalls;
}

void WorldRenderer::DrawEmpty(int pixelWidth, int pixelHeight) {
    _drawCalls = 0;
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky();
}

namespace {
// The way the sunlight travels, downward. The shader negates it to get the direction to the sun,
// and the shadow camera steps back along it.
const Vector3 kSunDirection = glm::normalize(Vector3(-0.45f, -1.0f, 0.55f));
}

// The shadow map covers the ground around where the view looks (its line of sight meets the ground),
// wide enough for a portrait or landscape picture of the shop.
void WorldRenderer::DrawShadowMap(const View& view) {
    const Vector3 forward = view.rotation * Vector3(0, 0, 1);
    // Distance along the line of sight to the plane y = 0: from height 20 with forward.y at -0.5
    // it is 40. A view that is level or looks up would meet the ground very far off or never, so
    // it takes 20.
    const float along = forward.y < -0.05f ? -view.position.y / forward.y : 20.0f;
    const Vector3 centre = view.position + forward * std::min(along, 60.0f);
    // Half the width of the covered square. For a distance of 40 it is 44; at 100 the centre stops
    // at 60 and the reach at 45, since a wider square would spread the same texels over more
    // ground and coarsen the shadows.
    const float reach = std::clamp(along * 1.1f, 18.0f, 45.0f);
    const glm::mat4 sunView = glm::lookAtLH(centre - kSunDirection * 60.0f, centre, Vector3(0, 1, 0));
    // The sun's eye stands 60 from the centre, so depths 1 to 140 take in casters up to 59 toward
    // the sun and ground up to 80 beyond the centre.
    _sunViewProj = glm::orthoLH_NO(-reach, reach, -reach, reach, 1.0f, 140.0f) * sunView;
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(_depthProgram);
    glUniformMatrix4fv(_uDepthViewProj, 1, GL_FALSE, glm::value_ptr(_sunViewProj));
    // Each batch begins with its casters, fine then coarse, so a single run covers them. All are
    // drawn with the coarse mesh here, whichever one the view uses.
    for (int mesh = 0; mesh < static_cast<int>(PartMesh::Count); ++mesh)
        DrawInstances(_coarseMeshes[mesh], _batches[mesh].first, _batches[mesh].casters());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldRenderer::Draw(const DrawList& list, const View& view, double seconds) {
    _drawCalls = 0;
    _models.Build(list);
    BuildInstances(view);
    DrawShadowMap(view);
    // The shadow pass left the viewport at the map's size, so the window's has to be set again.
    glViewport(0, 0, view.pixelWidth, view.pixelHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // With culling off, the winding of meshes, mirrored parts and eye-facing quads doesn't matter.
    glDisable(GL_CULL_FACE);
    const glm::mat4 viewProjection = view.ViewProjection();
    DrawParts(viewProjection, view, seconds);
    _flat.clear();
    // Quads are drawn in the order they are added and write no depth, so effects blend over lines.
    BuildLines(list, view);
    BuildEffects(list, view);
    DrawFlat(viewProjection);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawParts(const glm::mat4& viewProjection, const View& view, double seconds) {
    glUseProgram(_litProgram);
    glUniformMatrix4fv(_uViewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(_uSunViewProj, 1, GL_FALSE, glm::value_ptr(_sunViewProj));
    glUniform3f(_uLight, kSunDirection.x, kSunDirection.y, kSunDirection.z);
    glUniform3f(_uEye, view.position.x, view.position.y, view.position.z);
    // Wrapping at an hour keeps the float fine enough for smooth ripples: just below 3600 its
    // steps are about a quarter of a millisecond, and they would grow with the length of the run.
    glUniform1f(_uTime, static_cast<float>(std::fmod(seconds, 3600.0)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glUniform1i(_uShadow, 0);
    glUniform1i(_uShadows, 1);
    glDisable(GL_BLEND);
    for (int mesh = 0; mesh < static_cast<int>(PartMesh::Count); ++mesh) {
        const Batch& b = _batches[mesh];
        DrawInstances(_meshes[mesh], b.first, b.fineCasters);
        DrawInstances(_coarseMeshes[mesh], b.first + b.fineCasters, b.coarse);
        DrawInstances(_meshes[mesh], b.first + b.fineCasters + b.coarse, b.fine);
    }
    // Comes before the translucent parts because they write no depth: a sky drawn later would
    // paint over them. It also changes the program, so the lit one is selected again below; the
    // uniforms set above stay with that program.
    DrawSky();
    if (_translucentFirst == _instances.size()) return;
    // Far to near (as listed), without writing depth, so overlapping translucent parts blend in
    // order: runs of one mesh go in one call, which draws its instances in order.
    glUseProgram(_litProgram);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Meshes in the order A A B A make three calls. The last A can't join the first two without
    // being drawn before B.
    for (std::size_t i = _translucentFirst; i < _instances.size();) {
        std::size_t end = i + 1;
        while (end < _instances.size() && _translucentMeshes[end - _translucentFirst] == _translucentMeshes[i - _translucentFirst]) ++end;
        DrawInstances(_meshes[static_cast<int>(_translucentMeshes[i - _translucentFirst])], static_cast<int>(i),
                      static_cast<int>(end - i));
        i = end;
    }
    glDepthMask(GL_TRUE);
}

namespace {
// Goes by the longest side, so a long thin part keeps its fine mesh. Together with Casts: a part
// of size 0.1 is coarse without a shadow, 0.2 coarse with one, 0.5 fine.
bool Small(const ModelPart& part) { return std::max({part.scale.x, part.scale.y, part.scale.z}) < 0.35f; }
// Eyes, hands and fins leave no shadow worth its vertices.
bool Casts(const ModelPart& part) {
    return part.castsShadow && std::max({part.scale.x, part.scale.y, part.scale.z}) >= 0.15f;
}
}  // namespace

// Instances grouped by mesh: the fine shadow casters, the coarse ones (small parts), the coarse
// parts casting none, the fine ones casting none; so the shadow pass draws one run per mesh and
// the view three. Then the translucent parts far to near. Uploaded in one go.
void WorldRenderer::BuildInstances(const View& view) {
    _instances.clear();
    const std::vector<ModelPart>& parts = _models.Parts();
    auto add = [this](const ModelPart& part) {
        const Quaternion& q = part.rotation;
        // The last value tells the vertex shader to stretch a capsule instead of scaling it, so
        // its caps stay round: for a scale of (0.5, 2, 0.5) the ends keep the diameter 0.5 and
        // each half moves out by 0.75.
        _instances.push_back({{part.position.x, part.position.y, part.position.z}, {q.x, q.y, q.z, q.w},
                              {part.scale.x, part.scale.y, part.scale.z},
                              {part.color.r, part.color.g, part.color.b, part.color.a},
                              {static_cast<float>(part.surface), part.mesh == PartMesh::Capsule ? 1.0f : 0.0f}});
    };
    for (int mesh = 0; mesh < static_cast<int>(PartMesh::Count); ++mesh) {
        Batch& batch = _batches[mesh];
        batch.first = static_cast<int>(_instances.size());
        auto addWhere = [&](bool casts, bool small) {
            const std::size_t before = _instances.size();
            for (std::size_t i = 0; i < _models.OpaqueCount(); ++i)
                if (static_cast<int>(parts[i].mesh) == mesh && Casts(parts[i]) == casts && Small(parts[i]) == small)
                    add(parts[i]);
            return static_cast<int>(_instances.size() - before);
        };
        // The order of these four calls is what the draw passes count on. With 3, 2, 4 and 5
        // parts, coarse becomes 6: the view draws instances 0-2 fine, 3-8 coarse and 9-13 fine,
        // and the shadow pass draws 0-4.
        batch.fineCasters = addWhere(true, false);
        batch.coarseCasters = addWhere(true, true);
        batch.coarse = batch.coarseCasters + addWhere(false, true);
        batch.fine = addWhere(false, false);
    }
    _translucentFirst = _instances.size();
    _translucent.clear();
    // These point into the model list's own parts, so they hold only until the next Build and are
    // gathered anew each frame.
    for (std::size_t i = _models.OpaqueCount(); i < parts.size(); ++i) _translucent.push_back(&parts[i]);
    // Sorted by the distance from the eye to each part's position, not to its nearest surface.
    std::sort(_translucent.begin(), _translucent.end(), [&](const ModelPart* a, const ModelPart* b) {
        return glm::length(a->position - view.position) > glm::length(b->position - view.position);
    });
    _translucentMeshes.clear();
    for (const ModelPart* part : _translucent) {
        add(*part);
        _translucentMeshes.push_back(part->mesh);
    }
    if (_instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t bytes = _instances.size() * sizeof(Instance);
    if (bytes > _instanceCapacity) {
        // At least doubles, so a slowly growing scene seldom needs new storage: with room for 1000
        // bytes, a need of 1200 allocates 2000. It never shrinks.
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
}

// OpenGL 3.3 has no draw call that starts at a given instance, so the start is built into the
// attribute offsets instead. The pointers take the buffer bound at that moment, so the instance
// buffer must be bound before they are set. An empty run returns early and isn't counted as a draw
// call.
void WorldRenderer::DrawInstances(const Mesh& mesh, int first, int count) {
    if (count <= 0) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    auto point = [&](GLuint attribute, GLint size, std::size_t offset) {
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
    };
    point(3, 3, offsetof(Instance, position));
    point(4, 4, offsetof(Instance, rotation));
    point(5, 3, offsetof(Instance, scale));
    point(6, 4, offsetof(Instance, color));
    point(7, 2, offsetof(Instance, kind));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++_drawCalls;
}

void WorldRenderer::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
                            const Color& cb) {
    // a, b carry colour ca; c, d carry cb.
    auto vertex = [](const Vector3& p, const Color& k) {
        return FlatVertex{{p.x, p.y, p.z}, {k.r, k.g, k.b, k.a}};
    };
    // The corners go round the quad in order, and the two triangles a-b-c and a-c-d share its
    // diagonal.
    _flat.push_back(vertex(a, ca));
    _flat.push_back(vertex(b, ca));
    _flat.push_back(vertex(c, cb));
    _flat.push_back(vertex(a, ca));
    _flat.push_back(vertex(c, cb));
    _flat.push_back(vertex(d, cb));
}

void WorldRenderer::BuildLines(const DrawList& list, const View& view) {
    const std::vector<Vector3>& points = list.LinePoints();
    for (const DrawLine& line : list.Lines()) {
        const float half = std::max(line.width, 0.03f) * 0.5f;
        // Written as i + 1 < count because count is unsigned: count - 1 would wrap round for an
        // empty line. A single point draws nothing.
        for (std::uint32_t i = 0; i + 1 < line.count; ++i) {
            const Vector3& a = points[line.first + i];
            const Vector3& b = points[line.first + i + 1];
            const Vector3 along = b - a;
            // At right angles to both the segment and the line of sight, so the ribbon turns its
            // full width to the eye.
            Vector3 side = glm::cross(along, a - view.position);
            const float length = glm::length(side);
            // A segment of no length, or one pointing straight at the eye, has no sideways
            // direction; dividing by its length would give invalid corners.
            if (length < 1e-6f) continue;
            side *= half / length;
            Color ca = line.color, cb = line.color;
            if (line.trail) {  // oldest point first: fade in toward the object
                // With 5 points the alpha factors are 0, 0.25, 0.5, 0.75 and 1. Neighbouring
                // segments share the value at their common point, so the fade shows no steps.
                ca.a *= static_cast<float>(i) / static_cast<float>(line.count - 1);
                cb.a *= static_cast<float>(i + 1) / static_cast<float>(line.count - 1);
            }
            AddQuad(a - side, a + side, b + side, b - side, ca, cb);
        }
    }
}

void WorldRenderer::BuildEffects(const DrawList& list, const View& view) {
    constexpr int kParticles = 14;
    const Vector3 right = view.rotation * Vector3(1, 0, 0);
    const Vector3 up = view.rotation * Vector3(0, 1, 0);
    for (const DrawEffect& effect : list.Effects()) {
        if (effect.ui) continue;  // drawn with the UI
        // An effect without a duration counts as one second long, which also avoids dividing by
        // zero.
        const float duration = effect.duration > 0 ? effect.duration : 1.0f;
        // A looping effect starts over, while a single one stops at its end, where its alpha is 0.
        // Everything follows from the elapsed time, so no particle state is kept between frames.
        const float t = effect.loop ? std::fmod(effect.elapsed, duration) : std::min(effect.elapsed, duration);
        const float life = t / duration;
        Color color = effect.color;
        color.a *= 1 - life;
        const float size = 0.22f * (1 - 0.7f * life);
        for (int k = 0; k < kParticles; ++k) {
            // Particles fly out at 3 per second and fall along the world's y, however the effect
            // is turned. Halfway through a one-second effect they are 1.5 out and 0.625 down, at
            // half the alpha, with a half-width of 0.143.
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
    if (bytes > _flatCapacity) {
        _flatCapacity = std::max(bytes, _flatCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_flatCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _flat.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so solid parts hide these quads, but they don't hide one another.
    glDepthMask(GL_FALSE);
    // Lines lie on the ground (pointers, the ground stripe): pulled toward the eye, they win the depth
    // test against the surface under them instead of flickering through it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values lower the depth used in the test, by an amount that grows with the surface's
    // slope plus a constant; the place on screen doesn't change.
    glPolygonOffset(-2, -32);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_flat.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    ++_drawCalls;
    glBindVertexArray(0);
}

}  // namespace seaside::viewer
