/*
 * Keeps a binary tree of boxes in one node array, linked by index. Each inner node has exactly two
 * children and a box that is the union of theirs. Inserting a leaf adds one inner node above it
 * and removing a leaf frees one, so moving a proxy reuses the node it just released. Both end by
 * walking up to the root with Refit, which rotates and recomputes boxes and heights. Leaves keep
 * their index through moves and rotations, so a proxy id stays valid until DestroyProxy or Clear.
 */
#include "engine/physics/dynamic_aabb_tree.h"

#include <algorithm>

namespace seaside {
namespace {

Aabb Union(const Aabb& a, const Aabb& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Area(const Aabb& box) {
    const Vector3 d = box.max - box.min;
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
}

bool Contains(const Aabb& outer, const Aabb& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}

Aabb Enlarged(const Aabb& box, float margin) {
    const Vector3 m(margin);
    return {box.min - m, box.max + m};
}

}  // namespace

// Drops every proxy at once; ids handed out earlier must not be used afterwards. The free list has
// to be reset too, since its indices point into the emptied array.
void DynamicAabbTree::Clear() {
    _nodes.clear();
    _root = Null;
    _free = Null;
}

std::int32_t DynamicAabbTree::AllocateNode() {
    std::int32_t id;
    if (_free != Null) {
        id = _free;
        _free = _nodes[id].parent;
    } else {
        id = static_cast<std::int32_t>(_nodes.size());
        _nodes.emplace_back();
    }
    // A reused node still holds its old links, so it is reset whole; a null child1 is what makes
    // it a leaf.
    _nodes[id] = Node{};
    _nodes[id].height = 0;
    return id;
}

// Freed nodes form a last-in, first-out list threaded through parent, so the caller must have
// unlinked the node and read its parent beforehand.
void DynamicAabbTree::FreeNode(std::int32_t node) {
    _nodes[node].parent = _free;
    _nodes[node].height = -1;
    _free = node;
}

std::int32_t DynamicAabbTree::CreateProxy(const Aabb& bounds, float margin, std::uint32_t user) {
    const std::int32_t leaf = AllocateNode();
    _nodes[leaf].box = Enlarged(bounds, margin);
    _nodes[leaf].user = user;
    InsertLeaf(leaf);
    return leaf;
}

void DynamicAabbTree::DestroyProxy(std::int32_t proxy) {
    RemoveLeaf(proxy);
    FreeNode(proxy);
}

bool DynamicAabbTree::MoveProxy(std::int32_t proxy, const Aabb& bounds, float margin, const Vector3& displacement) {
    // Touching faces still count as contained, so a collider that has just reached the edge of its
    // box does not disturb the tree.
    if (Contains(_nodes[proxy].box, bounds)) return false;
    RemoveLeaf(proxy);
    Aabb box = Enlarged(bounds, margin);
    // At most as far ahead as PredictedSteps margins: a jump (a pooled object put somewhere else) is
    // no steady move, and a huge box would pair with everything it covers.
    const float reach = margin * PredictedSteps;
    // With margin 0.1 the reach is 0.4: a move of 0.05 along x extends the box by 0.2, while a
    // move of 5 asks for 20 and is held to 0.4. The sign picks the side, so only the face in the
    // direction of motion shifts.
    const Vector3 ahead = glm::clamp(displacement * PredictedSteps, Vector3(-reach), Vector3(reach));
    box.min = glm::min(box.min, box.min + ahead);
    box.max = glm::max(box.max, box.max + ahead);
    _nodes[proxy].box = box;
    InsertLeaf(proxy);
    return true;
}

void DynamicAabbTree::InsertLeaf(std::int32_t leaf) {
    if (_root == Null) {
        _root = leaf;
        _nodes[leaf].parent = Null;
        return;
    }
    // Walk down to the sibling whose pairing with the leaf adds the least surface to the tree.
    const Aabb box = _nodes[leaf].box;
    std::int32_t index = _root;
    while (!_nodes[index].IsLeaf()) {
        const Node& node = _nodes[index];
        const float area = Area(node.box);
        const float combined = Area(Union(node.box, box));
        const float cost = 2.0f * combined;             // a new parent of this node and the leaf
        const float inheritance = 2.0f * (combined - area);  // what descending adds to every ancestor
        auto descendCost = [&](std::int32_t child) {
            const Aabb grown = Union(box, _nodes[child].box);
            // A leaf child would get a new parent around both boxes, so the whole union is added
            // area; an inner child already exists, so only its growth counts.
            const float growth = _nodes[child].IsLeaf() ? Area(grown) : Area(grown) - Area(_nodes[child].box);
            return growth + inheritance;
        };
        const float cost1 = descendCost(node.child1);
        const float cost2 = descendCost(node.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    const std::int32_t sibling = index;
    const std::int32_t oldParent = _nodes[sibling].parent;
    const std::int32_t newParent = AllocateNode();
    // This reference is taken after AllocateNode because that call may grow the vector and move
    // every node; a reference held from before it would dangle.
    Node& parent = _nodes[newParent];
    parent.parent = oldParent;
    parent.box = Union(box, _nodes[sibling].box);
    parent.height = _nodes[sibling].height + 1;
    parent.child1 = sibling;
    parent.child2 = leaf;
    _nodes[sibling].parent = newParent;
    _nodes[leaf].parent = newParent;
    if (oldParent == Null) {
        _root = newParent;
    } else if (_nodes[oldParent].child1 == sibling) {
        _nodes[oldParent].child1 = newParent;
    } else {
        _nodes[oldParent].child2 = newParent;
    }
    Refit(_nodes[leaf].parent);
}

// Unlinks the leaf but leaves its own node allocated, for MoveProxy to insert again or
// DestroyProxy to free. Its parent would be left with one child, so the sibling moves up into the
// parent's place and the parent is freed.
void DynamicAabbTree::RemoveLeaf(std::int32_t leaf) {
    if (leaf == _root) {
        _root = Null;
        return;
    }
    const std::int32_t parent = _nodes[leaf].parent;
    const std::int32_t grandParent = _nodes[parent].parent;
    const std::int32_t sibling = _nodes[parent].child1 == leaf ? _nodes[parent].child2 : _nodes[parent].child1;
    if (grandParent == Null) {
        _root = sibling;
        _nodes[sibling].parent = Null;
        FreeNode(parent);
        return;
    }
    if (_nodes[grandParent].child1 == parent) {
        _nodes[grandParent].child1 = sibling;
    } else {
        _nodes[grandParent].child2 = sibling;
    }
    _nodes[sibling].parent = grandParent;
    FreeNode(parent);
    Refit(grandParent);
}

void DynamicAabbTree::Refit(std::int32_t index) {
    while (index != Null) {
        // The node's own height may be out of date here, but its children's are already correct
        // because the walk goes upwards. A rotation can put another node in this place, so the
        // steps below use the returned index.
        index = Balance(index);
        Node& node = _nodes[index];
        const Node& c1 = _nodes[node.child1];
        const Node& c2 = _nodes[node.child2];
        node.height = 1 + std::max(c1.height, c2.height);
        node.box = Union(c1.box, c2.box);
        index = node.parent;
    }
}

// Rotates the taller child up when the children's heights differ by more than one; returns the node
// now in index's place.
std::int32_t DynamicAabbTree::Balance(std::int32_t iA) {
    Node& A = _nodes[iA];
    if (A.IsLeaf() || A.height < 2) return iA;
    const std::int32_t iB = A.child1, iC = A.child2;
    const int balance = _nodes[iC].height - _nodes[iB].height;
    if (balance > -2 && balance < 2) return iA;
    // The taller child (up) takes A's place; A keeps the shorter child and up's shorter child.
    const std::int32_t up = balance > 0 ? iC : iB;
    Node& U = _nodes[up];
    const std::int32_t iF = U.child1, iG = U.child2;
    U.child1 = iA;
    U.parent = A.parent;
    A.parent = up;
    if (U.parent == Null) {
        _root = up;
    } else if (_nodes[U.parent].child1 == iA) {
        _nodes[U.parent].child1 = up;
    } else {
        _nodes[U.parent].child2 = up;
    }
    const bool fTaller = _nodes[iF].height > _nodes[iG].height;
    const std::int32_t keep = fTaller ? iF : iG, give = fTaller ? iG : iF;
    U.child2 = keep;
    if (balance > 0) {
        A.child2 = give;
    } else {
        A.child1 = give;
    }
    _nodes[give].parent = iA;
    const Node& a1 = _nodes[A.child1];
    const Node& a2 = _nodes[A.child2];
    // A is now below U, so its box and height must be worked out first; U's are built from them.
    A.box = Union(a1.box, a2.box);
    A.height = 1 + std::max(a1.height, a2.height);
    U.box = Union(A.box, _nodes[keep].box);
    U.height = 1 + std::max(A.height, _nodes[keep].height);
    return up;
}

// Intersects the ray's intervals of t for the three axes. For x from 2 to 4, origin 0 and
// direction 2, inverse is 0.5 and the interval is 1 to 2. Starting enter at 0 rejects boxes behind
// the origin and accepts one that contains it.
bool DynamicAabbTree::RayHitsBox(const Aabb& box, const Vector3& origin, const Vector3& inverse, float reach) {
    float enter = 0, leave = reach;
    for (int i = 0; i < 3; ++i) {
        // Zero marks an axis without motion, where the origin must already lie between the two
        // faces.
        if (inverse[i] == 0.0f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        float t0 = (box.min[i] - origin[i]) * inverse[i];
        float t1 = (box.max[i] - origin[i]) * inverse[i];
        // A negative direction meets the max face first, so the two distances are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace seaside
