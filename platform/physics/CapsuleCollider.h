#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

template <class T>
class FieldTable;

// A capsule along one local axis: Height end to end (never less than two radii), Radius scaled by
// the larger of the other two axes of the object's world scale.
class CapsuleCollider final : public Collider {
public:
    static void DescribeFields(FieldTable<CapsuleCollider>& t);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    // 0 x, 1 y, 2 z; other values are clamped.
    [[nodiscard]] int Direction() const { return _direction; }
    void SetDirection(int axis) {
        _direction = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
        ShapeChanged();
    }
    [[nodiscard]] ColliderGeometry Geometry(Vector3 lossyScale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Engine
