/*
 * Records the recent positions of a moving object and keeps the current world's list of enabled
 * trails. Each Sample() first expires old points, then adds the current position if it is far
 * enough from the newest one, so _points stays ordered from oldest to newest.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

#include "engine/core/world.h"

namespace seaside {
namespace {

struct DrawnTrailsList {
    LiveList<TrailRenderer> list;
};
LiveList<TrailRenderer>& DrawnTrails() { return World::Current().Value<DrawnTrailsList>().list; }

}  // namespace

void TrailRenderer::Sample() {
    const double now = Time::TimeSinceStart();
    // With _time 0.5, a point laid at 10.0 survives at 10.5 and goes after that. Expiry runs
    // before the distance test, so an object at rest gets a fresh point once its last one expires.
    std::erase_if(_points, [&](const Point& p) { return now - p.time > _time; });
    const Vector3 here = GetTransform().Position();
    if (!_points.empty() && Math::Distance(here, _points.back().position) < _minVertexDistance) return;
    // At the limit the oldest point makes room, which keeps the size within the reserved storage.
    // With _maxPoints 0 the second test avoids erasing from an empty vector.
    if (_points.size() >= _maxPoints && !_points.empty()) _points.erase(_points.begin());
    if (_maxPoints > 0) _points.push_back({here, now});
}

const std::vector<TrailRenderer*>& TrailRenderer::Drawn() {
    return DrawnTrails().Items();
}

void TrailRenderer::OnEnable() {
    _points.reserve(_maxPoints);  // once: sampling never allocates afterwards
    DrawnTrails().Add(this, _listed);
}

void TrailRenderer::OnDisable() {
    Clear();
    DrawnTrails().Remove(_listed);
}

TrailRenderer::~TrailRenderer() {
    DrawnTrails().Remove(_listed);
}

SEASIDE_REGISTER(TrailRenderer) {
    t.Field("_time", &TrailRenderer::_time)
        .Field("_width", &TrailRenderer::_width)
        .Field("_minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("_maxPoints", &TrailRenderer::_maxPoints)
        .Field("_color", &TrailRenderer::_color)
        .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace seaside
