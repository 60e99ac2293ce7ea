#pragma once
// PhysicsSettings: a data asset with the layer names (index = layer number, 0 … 31), the pairs of
// layers that do not collide (by name; every other pair collides), world gravity and how far
// a collider's broadphase box reaches beyond it. PhysicsSetup: a scene component that applies a settings asset to the
// physics world when it wakes (the world's reset returns to the defaults).
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/math.h"

namespace seaside {

struct LayerPair {
    SEASIDE_RECORD(LayerPair)

public:
    std::string First;
    std::string Second;
};

class PhysicsSettings : public Asset, public IContentCheck {
    SEASIDE_TYPE(PhysicsSettings, Asset)

public:
    const std::vector<std::string>& LayerNames() const { return _layerNames; }
    const std::vector<LayerPair>& IgnoredLayerPairs() const { return _ignoredLayerPairs; }
    const Vector3& Gravity() const { return _gravity; }
    float ProxyMargin() const { return _proxyMargin; }

    // Writes the settings into the physics world; names that are unknown are logged and skipped.
    void Apply() const;
    std::vector<std::string> FindProblems() const;
    void CheckContent(ContentCheckReport& report) const override;

    void SetLayerNames(std::vector<std::string> names) { _layerNames = std::move(names); }
    void SetIgnoredLayerPairs(std::vector<LayerPair> pairs) { _ignoredLayerPairs = std::move(pairs); }

private:
    int LayerOf(const std::string& name) const;

    std::vector<std::string> _layerNames{"Default"};
    std::vector<LayerPair> _ignoredLayerPairs;
    Vector3 _gravity{0, -9.81f, 0};
    float _proxyMargin = 0.5f;  // metres a broadphase box reaches beyond its collider
};

class PhysicsSetup : public Component {
    SEASIDE_TYPE(PhysicsSetup, Component)

public:
    // Before ordinary components wake, so their colliders meet the authored layers.
    int CreationOrder() const override { return -1000; }
    void Awake() override;

private:
    Ref<PhysicsSettings> _settings;
};

}  // namespace seaside
