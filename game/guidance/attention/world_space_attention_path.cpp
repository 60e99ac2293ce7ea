/*
 * Stretches one object between two points and keeps its texture equally dense at any length. Start
 * derives the density factor once from the mesh's scale, and LateUpdate multiplies it by the
 * current length, so a later change of the mesh's scale has no effect on the texture.
 */
#include "game/guidance/attention/world_space_attention_path.h"

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void WorldSpaceAttentionPath::Start() {
    const Transform* mesh = _meshTransform.Get();
    if (!mesh) {
        VeltoLogger::Error("WorldSpaceAttentionPath has no mesh transform", this);
        return;
    }
    const Vector3 s = mesh->LocalScale();
    // Guards the division below. The stripe is still placed and stretched afterwards; only its
    // texture factor stays 0.
    if (s.z == 0) {
        VeltoLogger::Error("WorldSpaceAttentionPath: the mesh has no depth, the stripe's texture does not repeat", this);
        return;
    }
    // A mesh scale of (2, 1, 4) with an adjustment of 1 gives 2 × (2 / 4) = 1, so a stripe 10
    // units long sets 10 as the texture's lengthwise scale.
    _scaleMultiplier = _scaleAdjustMultiplier * s.x * (s.x / s.z);
}

void WorldSpaceAttentionPath::LateUpdate() {
    const Transform* destination = _destinationTransform.Get();
    const Transform* source = _sourceTransform.Get();
    Transform* path = _pathTransform.Get();
    if (!destination || !source || !path) return;
    Vector3 a = source->Position();
    Vector3 b = destination->Position();
    // One height for both ends keeps the stripe level and makes the length a purely horizontal
    // distance, even to a goal on a hill.
    a.y = _groundOffsetY;
    b.y = _groundOffsetY;
    const float length = glm::distance(a, b);
    const Vector3 scale = path->LocalScale();
    path->SetLocalScale({scale.x, scale.y, length});
    // LookAt turns the object from where it stands, so the position has to be set first.
    path->SetPosition(a);
    path->LookAt(b);  // keeps its rotation when the player stands on the goal
    if (Renderer* renderer = _pathRenderer.Get())
        renderer->GetMaterial().SetVector(ScaleProperty, {1, length * _scaleMultiplier, 0, 0});
}

SEASIDE_REGISTER(WorldSpaceAttentionPath) {
    t.Field("_sourceTransform", &WorldSpaceAttentionPath::_sourceTransform)
        .Field("_pathTransform", &WorldSpaceAttentionPath::_pathTransform)
        .Field("_meshTransform", &WorldSpaceAttentionPath::_meshTransform)
        .Field("_pathRenderer", &WorldSpaceAttentionPath::_pathRenderer)
        .Field("_scaleAdjustMultiplier", &WorldSpaceAttentionPath::_scaleAdjustMultiplier)
        .Field("_groundOffsetY", &WorldSpaceAttentionPath::_groundOffsetY)
        .Field("_destinationTransform", &WorldSpaceAttentionPath::_destinationTransform);
}

}  // namespace seaside
