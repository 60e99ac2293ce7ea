/*
 * Builds the vertex and index lists of simple solids and a flat square, each one unit across and
 * centred on the origin so that a transform alone sizes and places it. Triangles are wound
 * counter-clockwise seen from outside, taking the axes as right-handed, and new faces must keep to
 * that. Each vertex holds a position, a normal and a side value, which is zero except on the
 * sphere. The round shapes repeat their first column at the full turn, so a ring has slices + 1
 * vertices, and their counts must be at least 1 because angles are divided by them.
 */
#include "apps/viewer/shape_meshes.h"

#include <cmath>

namespace seaside::viewer {
namespace {

constexpr float kPi = 3.14159265358979f;

void Quad(MeshData& m, const float (&n)[3], const float (&a)[3], const float (&b)[3], const float (&c)[3],
          const float (&d)[3]) {
    // Taken before the corners are added, so the six indices point at this quad's own vertices.
    // The corners go round the edge, and the two triangles share the diagonal from `a` to `c`.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const float* p : {a, b, c, d}) m.vertices.push_back({{p[0], p[1], p[2]}, {n[0], n[1], n[2]}, 0});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Corners are not shared between faces, because each face needs its own flat normal: 24 vertices
// and 36 indices.
MeshData BoxMesh() {
    MeshData m;
    const float h = 0.5f;
    Quad(m, {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    Quad(m, {0, 0, 1}, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
    Quad(m, {-1, 0, 0}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
    Quad(m, {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    Quad(m, {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    Quad(m, {0, -1, 0}, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    return m;
}

MeshData SphereMesh(int slices, int stacks) {
    MeshData m;
    // Rows from the top; the equator row appears twice (once per half) so the halves can part.
    std::vector<std::pair<float, float>> rows;  // (polar angle, side)
    // With 4 stacks the polar angles are 0, 45, 90, 90, 135 and 180 degrees, the first three rows
    // with side 1 and the rest with -1. An odd count has no row on the equator and so doubles
    // none; use an even one where the halves must part.
    for (int j = 0; j <= stacks; ++j) {
        const float polar = kPi * static_cast<float>(j) / static_cast<float>(stacks);
        rows.push_back({polar, 2 * j <= stacks ? 1.0f : -1.0f});
        if (2 * j == stacks) rows.push_back({polar, -1.0f});
    }
    for (const auto& [polar, side] : rows)
        for (int i = 0; i <= slices; ++i) {
            const float azimuth = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
            const float n[3] = {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            m.vertices.push_back({{n[0] * 0.5f, n[1] * 0.5f, n[2] * 0.5f}, {n[0], n[1], n[2]}, side});
        }
    const auto row = static_cast<std::uint32_t>(slices + 1);
    // Joins each row to the next, the equator's twin rows included; that strip has no height while
    // the two rows coincide.
    for (std::uint32_t j = 0; j + 1 < rows.size(); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i) {
            const std::uint32_t a = j * row + i, b = a + row;
            m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return m;
}

MeshData CylinderMesh(int slices) {
    MeshData m;
    for (int i = 0; i <= slices; ++i) {
        const float azimuth = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
        const float x = std::cos(azimuth), z = std::sin(azimuth);
        // Top and bottom vertices alternate, so column i starts at index 2 * i and the next
        // column's pair is at + 2 and + 3.
        m.vertices.push_back({{x * 0.5f, 0.5f, z * 0.5f}, {x, 0, z}, 0});
        m.vertices.push_back({{x * 0.5f, -0.5f, z * 0.5f}, {x, 0, z}, 0});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i) {
        const std::uint32_t a = 2 * i;
        m.indices.insert(m.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    // The caps have vertices of their own, as their normals point along y while the wall's point
    // outwards; y * 2 turns 0.5 into a normal of 1.
    for (const float y : {0.5f, -0.5f}) {
        const auto centre = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back({{0, y, 0}, {0, y * 2, 0}, 0});
        for (int i = 0; i <= slices; ++i) {
            const float azimuth = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
            m.vertices.push_back({{std::cos(azimuth) * 0.5f, y, std::sin(azimuth) * 0.5f}, {0, y * 2, 0}, 0});
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i) {
            const std::uint32_t a = centre + 1 + i;
            // The two caps face opposite ways, so one of them needs its triangles in reverse
            // order.
            if (y > 0) m.indices.insert(m.indices.end(), {centre, a + 1, a});
            else m.indices.insert(m.indices.end(), {centre, a, a + 1});
        }
    }
    return m;
}

MeshData ConeMesh(int slices) {
    MeshData m;
    // The side goes out 0.5 while it drops 1, and (1, 0.5) is perpendicular to that line, hence
    // the normal's y.
    const float slope = 0.5f;  // radius 0.5 over height 1
    for (int i = 0; i <= slices; ++i) {
        const float azimuth = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
        const float x = std::cos(azimuth), z = std::sin(azimuth);
        // The tip is repeated in every column to carry that column's normal. The first triangle of
        // each pair therefore has no area, and the second one forms the side.
        m.vertices.push_back({{0, 0.5f, 0}, {x, slope, z}, 0});
        m.vertices.push_back({{x * 0.5f, -0.5f, z * 0.5f}, {x, slope, z}, 0});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i) {
        const std::uint32_t a = 2 * i;
        m.indices.insert(m.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, -0.5f, 0}, {0, -1, 0}, 0});
    for (int i = 0; i <= slices; ++i) {
        const float azimuth = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
        m.vertices.push_back({{std::cos(azimuth) * 0.5f, -0.5f, std::sin(azimuth) * 0.5f}, {0, -1, 0}, 0});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i)
        m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
    return m;
}

// Lies at y = 0 and faces up only; seen from below, its triangles are back faces.
MeshData PlaneMesh() {
    MeshData m;
    Quad(m, {0, 1, 0}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return m;
}

}  // namespace seaside::viewer
