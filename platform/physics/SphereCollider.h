#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

template <class T>
class FieldTable;

// A sphere; its world radius is Radius times the largest axis of the object's world scale.
class SphereCollider final : public Collider {
public:
    static void DescribeFields(FieldTable<SphereCollider>& t);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    [[nodiscard]] ColliderGeometry Geometry(Vector3 lossyScale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
