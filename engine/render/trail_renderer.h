#pragma once
// TrailRenderer: the ribbon an object leaves behind while it moves. It keeps the recent positions
// of its object (one per render phase in which the object moved at least _minVertexDistance), each
// for _time seconds of game time, at most _maxPoints of them; the viewer draws the ribbon through
// them with _width and _color. Clear() forgets the trail (a pooled object that jumps back to its
// pool must not draw a streak across the level). Disabled or on an inactive object it keeps nothing
// and costs nothing.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"
#include "engine/math/math.h"

namespace seaside {

class TrailRenderer : public Component {
    SEASIDE_TYPE(TrailRenderer, Component)

public:
    struct Point {
        Vector3 position;
        double time;  // game time the point was laid down
    };

    void Clear() { _points.clear(); }
    const std::vector<Point>& Points() const { return _points; }
    float Time() const { return _time; }
    float Width() const { return _width; }
    const Color& GetColor() const { return _color; }
    void SetTime(float seconds) { _time = seconds < 0 ? 0 : seconds; }

    // Lays down the current position and drops points older than Time() (the render phase calls it).
    void Sample();

    static const std::vector<TrailRenderer*>& Drawn();

    void OnEnable() override;
    void OnDisable() override;
    ~TrailRenderer() override;

private:
    LiveListPlace _listed;  // its place in the list of drawn trails
    float _time = 0.5f;
    float _width = 0.1f;
    float _minVertexDistance = 0.1f;
    std::size_t _maxPoints = 64;
    Color _color;
    std::vector<Point> _points;
};

}  // namespace seaside
