#pragma once
// DynamicAabbTree: a bounding-volume hierarchy over enlarged boxes, one leaf (proxy) per collider.
// A leaf's box is its collider's bounds grown by a margin, so a collider that moves a little stays
// inside it and the tree is not touched; only a collider that leaves its box is re-inserted. Leaves
// are placed where they grow the tree's surface least and the tree is kept balanced by rotations, so
// a query visits about log n nodes plus the leaves it finds. Storage is reused: a tree that does not
// grow allocates nothing.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/shape_geometry.h"

namespace seaside {

class DynamicAabbTree {
public:
    static constexpr std::int32_t Null = -1;

    // A new leaf for bounds (enlarged by margin); user is handed back by queries.
    std::int32_t CreateProxy(const Aabb& bounds, float margin, std::uint32_t user);
    void DestroyProxy(std::int32_t proxy);
    // Re-inserts the leaf when bounds left its enlarged box. True when it was moved. The new box
    // also reaches displacement × PredictedSteps ahead (the last move, as a guess of the next ones;
    // at most PredictedSteps margins), so a collider moving steadily leaves its box seldom.
    static constexpr float PredictedSteps = 4.0f;
    bool MoveProxy(std::int32_t proxy, const Aabb& bounds, float margin, const Vector3& displacement = Vector3(0));
    const Aabb& FatBounds(std::int32_t proxy) const { return _nodes[proxy].box; }
    std::uint32_t User(std::int32_t proxy) const { return _nodes[proxy].user; }
    void Clear();

    // Calls visit(user) for every leaf whose enlarged box overlaps box.
    template <class F>
    void Query(const Aabb& box, F&& visit) const;

    // Calls visit(user) for every leaf whose enlarged box the segment origin + direction × t,
    // 0 ≤ t ≤ reach, crosses; visit returns the distance within which a hit is already known, and
    // boxes beyond it are skipped.
    template <class F>
    void RayCast(const Vector3& origin, const Vector3& direction, float reach, F&& visit) const;

    int Height() const { return _root == Null ? 0 : _nodes[_root].height; }

private:
    struct Node {
        Aabb box;
        std::int32_t parent = Null;  // the next free node while on the free list
        std::int32_t child1 = Null;
        std::int32_t child2 = Null;
        std::int32_t height = -1;  // 0 for a leaf, -1 when free
        std::uint32_t user = 0;
        bool IsLeaf() const { return child1 == Null; }
    };

    std::int32_t AllocateNode();
    void FreeNode(std::int32_t node);
    void InsertLeaf(std::int32_t leaf);
    void RemoveLeaf(std::int32_t leaf);
    std::int32_t Balance(std::int32_t node);
    void Refit(std::int32_t node);  // bounds and heights from node up to the root
    static bool RayHitsBox(const Aabb& box, const Vector3& origin, const Vector3& inverse, float reach);

    std::vector<Node> _nodes;
    std::int32_t _root = Null;
    std::int32_t _free = Null;
    mutable std::vector<std::int32_t> _stack;  // scratch of queries
};

template <class F>
void DynamicAabbTree::Query(const Aabb& box, F&& visit) const {
    if (_root == Null) return;
    // A query may run inside another's visitor (a handler querying during a walk): each one works
    // on the part of the shared stack above where it started.
    const std::size_t base = _stack.size();
    _stack.push_back(_root);
    while (_stack.size() > base) {
        const std::int32_t id = _stack.back();
        _stack.pop_back();
        const Node& node = _nodes[id];
        if (!node.box.Overlaps(box)) continue;
        if (node.IsLeaf()) {
            visit(node.user);
        } else {
            _stack.push_back(node.child2);
            _stack.push_back(node.child1);
        }
    }
}

template <class F>
void DynamicAabbTree::RayCast(const Vector3& origin, const Vector3& direction, float reach, F&& visit) const {
    if (_root == Null) return;
    Vector3 inverse;  // 0 along an axis the ray does not move on
    for (int i = 0; i < 3; ++i) inverse[i] = std::fabs(direction[i]) > 1e-9f ? 1.0f / direction[i] : 0.0f;
    const std::size_t base = _stack.size();
    _stack.push_back(_root);
    while (_stack.size() > base) {
        const std::int32_t id = _stack.back();
        _stack.pop_back();
        const Node& node = _nodes[id];
        if (!RayHitsBox(node.box, origin, inverse, reach)) continue;
        if (node.IsLeaf()) {
            const float found = visit(node.user);
            if (found < reach) reach = found;
        } else {
            _stack.push_back(node.child2);
            _stack.push_back(node.child1);
        }
    }
}

}  // namespace seaside
