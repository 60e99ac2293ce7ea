/*
 * Turns authored layer names, ignored layer pairs, gravity and proxy margin into physics world
 * state. FindProblems checks the data without touching the world, and CheckContent passes each
 * problem on as an error. Apply writes the same data into the current world, and PhysicsSetup
 * calls it on waking. Both paths resolve names through LayerOf, so a name means the same layer in
 * the check and at run time.
 */
#include "engine/physics/physics_settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace seaside {

// The first match wins, and names past the 32nd are never matched. An empty name gives -1, so it
// cannot match an unnamed layer.
int PhysicsSettings::LayerOf(const std::string& name) const {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < _layerNames.size() && i < PhysicsWorld::LayerCount; ++i)
        if (_layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> PhysicsSettings::FindProblems() const {
    std::vector<std::string> problems;
    if (_layerNames.size() > static_cast<std::size_t>(PhysicsWorld::LayerCount))
        problems.push_back("there are 32 layers, found " + std::to_string(_layerNames.size()) +
                           " names at /fields/_layerNames");
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        if (_layerNames[i].empty()) continue;
        const int first = LayerOf(_layerNames[i]);
        // With "Default", "Water", "Water", index 1 finds itself and passes, while index 2 finds 1
        // and is reported.
        if (first >= 0 && static_cast<std::size_t>(first) != i)
            problems.push_back("layer name \"" + _layerNames[i] + "\" is used twice at /fields/_layerNames/" +
                               std::to_string(i) + " (first at /fields/_layerNames/" + std::to_string(first) +
                               ")");
    }
    for (std::size_t i = 0; i < _ignoredLayerPairs.size(); ++i) {
        const LayerPair& pair = _ignoredLayerPairs[i];
        const std::string at = "/fields/_ignoredLayerPairs/" + std::to_string(i);
        if (LayerOf(pair.First) < 0)
            problems.push_back("unknown layer name \"" + pair.First + "\" at " + at + "/First");
        if (LayerOf(pair.Second) < 0)
            problems.push_back("unknown layer name \"" + pair.Second + "\" at " + at + "/Second");
    }
    // The negated comparison also catches NaN, which fails every comparison; isfinite catches
    // infinity.
    if (!(_proxyMargin >= 0.0f) || !std::isfinite(_proxyMargin))
        problems.push_back("the proxy margin must be a number of metres, 0 or more, at /fields/_proxyMargin");
    return problems;
}

void PhysicsSettings::CheckContent(ContentCheckReport& report) const {
    for (const std::string& problem : FindProblems()) report.Error(problem);
}

void PhysicsSettings::Apply() const {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Layers beyond the list get an empty name, so none survives from settings applied before.
    for (int layer = 0; layer < PhysicsWorld::LayerCount; ++layer)
        world.SetLayerName(layer,
                           static_cast<std::size_t>(layer) < _layerNames.size() ? _layerNames[layer] : "");
    // Must precede the ignored pairs, or it would switch them back on. Starting b at a suffices
    // because SetLayerCollision sets both directions.
    for (int a = 0; a < PhysicsWorld::LayerCount; ++a)
        for (int b = a; b < PhysicsWorld::LayerCount; ++b) world.SetLayerCollision(a, b, true);
    for (const LayerPair& pair : _ignoredLayerPairs) {
        const int a = LayerOf(pair.First), b = LayerOf(pair.Second);
        if (a < 0 || b < 0) {
            Log::Error("Unknown physics layer in the pair \"" + pair.First + "\", \"" + pair.Second + "\"",
                       this);
            continue;
        }
        world.SetLayerCollision(a, b, false);
    }
    world.SetGravity(_gravity);
    // The world rejects a negative or non-finite margin with an error and keeps its current one.
    world.SetProxyMargin(_proxyMargin);
}

void PhysicsSetup::Awake() {
    if (!_settings) {
        Log::Error("PhysicsSetup has no settings asset", this);
        return;
    }
    _settings->Apply();
}

SEASIDE_REGISTER(LayerPair) {
    t.Field("First", &LayerPair::First).Field("Second", &LayerPair::Second);
}
// FindProblems spells these field names out in its paths, so rename them together.
SEASIDE_REGISTER(PhysicsSettings) {
    t.Implements<IContentCheck>()
        .Field("_layerNames", &PhysicsSettings::_layerNames)
        .Field("_ignoredLayerPairs", &PhysicsSettings::_ignoredLayerPairs)
        .Field("_gravity", &PhysicsSettings::_gravity)
        .Field("_proxyMargin", &PhysicsSettings::_proxyMargin);
}
SEASIDE_REGISTER(PhysicsSetup) {
    t.Field("_settings", &PhysicsSetup::_settings);
}

}  // namespace seaside
