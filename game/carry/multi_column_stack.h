#pragma once
// MultiColumnStack<T>: a grid of slots centred on the stack's origin in x and z, filled row by row
// and layer by layer, rising from half an object above the origin. Gives from the top only.
// _xRows and _zRows of at least 1 are enforced when content is loaded; a stack set up in code with
// fewer logs once and lays out as if they were 1.
#include <algorithm>
#include <climits>

#include "game/carry/animated_object_stack.h"
#include "game/framework/velto_logger.h"

namespace seaside {

template <class T>
class MultiColumnStack : public AnimatedObjectStack<T> {
    SEASIDE_CARRY_TYPE(MultiColumnStack, AnimatedObjectStack<T>)

public:
    void Awake() override {
        AnimatedObjectStack<T>::Awake();
        if (_xRows < 1 || _zRows < 1)
            VeltoLogger::Error("MultiColumnStack: _xRows and _zRows must be at least 1; 1 is used", this);
    }

    T* GetObject() override {
        if (this->ObjectCount() == 0) return nullptr;
        T* obj = this->TakeAt(this->ObjectCount() - 1);
        if (obj) this->RaiseGiveObjectEvent(obj);
        return obj;
    }

    Vector3 GetObjectArea() const { return _objectSize + _objectMargin; }
    Vector3 GetHalfObjectArea() const { return GetObjectArea() * 0.5f; }
    Vector3 GetStackArea(int yRows) const {
        const Vector3 a = GetObjectArea();
        return {a.x * static_cast<float>(XRows()), a.y * static_cast<float>(yRows), a.z * static_cast<float>(ZRows())};
    }
    Vector3 GetHalfStackArea(int yRows) const { return GetStackArea(yRows) * 0.5f; }

    int GetObjectX(int index) const { return index % XRows(); }
    int GetObjectZ(int index) const { return (index / XRows()) % ZRows(); }
    int GetObjectY(int index) const { return index / (XRows() * ZRows()); }

    Vector3 GetObjectPoint(int index) const {
        const Vector3 area = GetObjectArea();
        const Vector3 half = GetHalfObjectArea();
        const Vector3 halfStack = GetHalfStackArea(0);
        return {area.x * static_cast<float>(GetObjectX(index)) + half.x - halfStack.x,
                area.y * static_cast<float>(GetObjectY(index)) + half.y,
                area.z * static_cast<float>(GetObjectZ(index)) + half.z - halfStack.z};
    }
    Vector3 GetObjectPosition(int index) const override { return GetObjectPoint(index); }
    Vector3 GetObjectRotation(int) const override { return Vector3(0.0f); }

    void SetRows(int xRows, int zRows) {
        _xRows = xRows;
        _zRows = zRows;
    }

protected:
    int XRows() const { return std::max(_xRows, 1); }
    int ZRows() const { return std::max(_zRows, 1); }

    int _xRows = 3;
    int _zRows = 3;
    Vector3 _objectSize{0.2f, 0.2f, 0.2f};
    Vector3 _objectMargin{0.1f, 0.1f, 0.1f};
};

SEASIDE_CARRY_DESCRIBER(MultiColumnStack)
template <class T>
void TypeDescriber<MultiColumnStack<T>>::Describe(TypeBuilder<MultiColumnStack<T>>& t) {
    t.Field("_xRows", &MultiColumnStack<T>::_xRows, FieldRange{1, INT_MAX})
        .Field("_zRows", &MultiColumnStack<T>::_zRows, FieldRange{1, INT_MAX})
        .Field("_objectSize", &MultiColumnStack<T>::_objectSize)
        .Field("_objectMargin", &MultiColumnStack<T>::_objectMargin);
}

}  // namespace seaside
