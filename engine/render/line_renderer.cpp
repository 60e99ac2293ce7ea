/*
 * Stores a polyline's points and keeps the current world's list of enabled lines. Setting and
 * getting a point share the same range test, so a bad index is logged and never reaches the
 * vector; WorldPosition reads through GetPosition and inherits that. OnEnable puts the component
 * in the list that Drawn() returns, and OnDisable or the destructor takes it out.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

#include "engine/core/world.h"

namespace seaside {
namespace {

struct DrawnLinesList {
    LiveList<LineRenderer> list;
};
LiveList<LineRenderer>& DrawnLines() { return World::Current().Value<DrawnLinesList>().list; }

void LogBadIndex(const LineRenderer& line, int index) {
    // A line without points reports the range as 0..-1, meaning that no index is valid.
    Log::Error("LineRenderer: point index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(line.PositionCount() - 1),
               &line);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast: -1 as a size_t would be a huge size and resize would throw.
    // Shrinking keeps the leading points.
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return LogBadIndex(*this, index);
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        LogBadIndex(*this, index);
        return Vector3(0);
    }
    return _positions[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    // The zero point returned for a bad index is transformed like any other when the line is in
    // local space.
    return _useWorldSpace ? p : GetTransform().TransformPoint(p);
}

const std::vector<LineRenderer*>& LineRenderer::Drawn() {
    return DrawnLines().Items();
}

void LineRenderer::OnEnable() {
    DrawnLines().Add(this, _listed);
}

void LineRenderer::OnDisable() {
    DrawnLines().Remove(_listed);
}

LineRenderer::~LineRenderer() {
    DrawnLines().Remove(_listed);
}

SEASIDE_REGISTER(LineRenderer) {
    t.Field("_positions", &LineRenderer::_positions)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("_width", &LineRenderer::_width)
        .Field("_color", &LineRenderer::_color);
}

}  // namespace seaside
