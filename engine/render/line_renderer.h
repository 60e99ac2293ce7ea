#pragma once
// LineRenderer: a polyline of authored or code-set points (a fishing line, a pointer's path), drawn
// by the viewer with _width and _color while the component is enabled on an active object. Points
// are in world space, or in the object's local space when _useWorldSpace is off. Setting a point
// outside 0 … PositionCount()-1 is logged and ignored.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"
#include "engine/math/math.h"

namespace seaside {

class LineRenderer : public Component {
    SEASIDE_TYPE(LineRenderer, Component)

public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin; growing past the reserved storage allocates once.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;  // zero (logged) outside the range
    const std::vector<Vector3>& Positions() const { return _positions; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    float Width() const { return _width; }
    const Color& GetColor() const { return _color; }
    // The point in world space, whatever space the line is authored in.
    Vector3 WorldPosition(int index) const;

    static const std::vector<LineRenderer*>& Drawn();

    void OnEnable() override;
    void OnDisable() override;
    ~LineRenderer() override;

private:
    LiveListPlace _listed;  // its place in the list of drawn lines
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _width = 0.05f;
    Color _color;
};

}  // namespace seaside
