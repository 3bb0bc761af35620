#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

template <class T>
class FieldTable;

// A box of `Size` (local units) centred on Center.
class BoxCollider final : public Collider {
public:
    static void DescribeFields(FieldTable<BoxCollider>& t);
    [[nodiscard]] Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) {
        _size = size;
        ShapeChanged();
    }
    [[nodiscard]] ColliderGeometry Geometry(Vector3 lossyScale) const override;

private:
    Vector3 _size{1, 1, 1};
};

}  // namespace Engine
