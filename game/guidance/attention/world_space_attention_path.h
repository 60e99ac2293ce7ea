#pragma once
// WorldSpaceAttentionPath: the stripe on the ground from the player (_sourceTransform) to a goal.
// Each frame with a destination the stripe object stands at the source, looks at the destination
// (both taken at _groundOffsetY) and is scaled along its forward axis to the distance between them;
// its material's "_Scale" (1, length × _scaleMultiplier, 0, 0) repeats the texture in proportion.
// _scaleMultiplier = _scaleAdjustMultiplier × s.x × (s.x / s.z) with s the mesh's local scale, taken
// at the first frame; a mesh of no depth (s.z = 0) gives 0 and is logged.
//
// Ownership: the stripe object's position, rotation and z scale and the material's "_Scale" are
// written here while there is a destination.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace seaside {

class WorldSpaceAttentionPath : public Component {
    SEASIDE_TYPE(WorldSpaceAttentionPath, Component)

public:
    static constexpr const char* ScaleProperty = "_Scale";

    Transform* Destination() const { return _destinationTransform.Get(); }
    void SetDestination(Transform* destination) { _destinationTransform = Ref<Transform>(destination); }
    Transform* PathTransform() const { return _pathTransform.Get(); }
    float ScaleMultiplier() const { return _scaleMultiplier; }

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> _sourceTransform;
    Ref<Transform> _pathTransform;
    Ref<Transform> _meshTransform;
    Ref<Renderer> _pathRenderer;
    float _scaleAdjustMultiplier = 1.0f;
    float _groundOffsetY = 0.01f;
    float _scaleMultiplier = 0;  // run-time: computed at the first frame
    Ref<Transform> _destinationTransform;
};

}  // namespace seaside
