#pragma once
// The meshes of the drawn shapes, each of size 1 centred at the origin (the draw list's scale gives
// the world size): a box, a sphere, a cylinder and a plane (1 × 1 in x/z, facing up). The capsule is
// the sphere split at its equator: `side` (-1 lower half, +1 upper half) tells the vertex shader which
// way to stretch it, so its ends stay round at any height.
#include <cstdint>
#include <vector>

namespace seaside::viewer {

struct MeshVertex {
    float position[3];
    float normal[3];
    float side;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

MeshData BoxMesh();
MeshData SphereMesh(int slices, int stacks);
MeshData CylinderMesh(int slices);
MeshData ConeMesh(int slices);  // apex up, base of diameter 1 down
MeshData PlaneMesh();

}  // namespace seaside::viewer
