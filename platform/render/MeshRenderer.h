#pragma once
// Draws one of the built-in primitive meshes in a flat colour at its object's placement.
#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace Engine {

template <class T>
class FieldTable;

// The built-in meshes, in object space, centred on the origin (before the object's scale):
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Capsule   diameter 1, height 2 along y (hemispheres included)
//   Cylinder  diameter 1, height 2 along y
//   Quad      1 x 1 in the x-y plane, facing -z (seen by a camera looking along +z)
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Quad };

// Drawn while it is active and enabled (Component::SetEnabled).
class MeshRenderer : public Component {
public:
    // Content fields (mesh, color); defined in RenderTypes.cpp.
    static void DescribeFields(FieldTable<MeshRenderer>& t);
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveMesh mesh, Color color = Color::White()) : _mesh(mesh), _color(color) {}

    [[nodiscard]] PrimitiveMesh Mesh() const { return _mesh; }
    void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
    // The base colour; the renderer shades it by the light. Alpha below 1 blends.
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    PrimitiveMesh _mesh = PrimitiveMesh::Box;
    Color _color = Color::White();
};

}  // namespace Engine
