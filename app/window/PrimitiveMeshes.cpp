/*
 * Generates the primitive meshes from formulas and keeps them for the life of the program. The
 * builders first produce loose triangles that repeat their corner positions; Indexed then merges
 * equal corners and measures the reach. Shapes holds one finished set per detail level, and
 * PrimitiveShapeOf picks the set and the mesh.
 */
#include "app/window/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Scorvale::Window {

using Engine::Vector3;

namespace {
using Triangle = std::array<Vector3, 3>;

// Sides around the y axis and rings from pole to pole of a sphere.
struct Detail {
    // `rings` must be even: Rounded splits the sphere at rings / 2, and only an even count puts a
    // ring exactly on the equator.
    int segments, rings;
};
constexpr Detail FullDetail{24, 12};
// Eight sides keep the outline within half a pixel of a circle up to a radius of eight pixels.
constexpr Detail LowDetail{8, 4};

// Splits along the a-c diagonal, so the corners must be given in order around the outline; a
// crossed order would fold the two triangles over each other.
void Quad(std::vector<Triangle>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

std::vector<Triangle> Box() {
    std::vector<Triangle> t;
    const float h = 0.5f;
    // The arguments are flags, not coordinates: 0 picks the low side and 1 the high side, so v(1,
    // 0, 1) is (0.5, -0.5, 0.5).
    auto v = [h](int x, int y, int z) { return Vector3{x ? h : -h, y ? h : -h, z ? h : -h}; };
    Quad(t, v(0, 0, 0), v(1, 0, 0), v(1, 1, 0), v(0, 1, 0));  // -z
    Quad(t, v(0, 0, 1), v(0, 1, 1), v(1, 1, 1), v(1, 0, 1));  // +z
    Quad(t, v(0, 0, 0), v(0, 1, 0), v(0, 1, 1), v(0, 0, 1));  // -x
    Quad(t, v(1, 0, 0), v(1, 0, 1), v(1, 1, 1), v(1, 1, 0));  // +x
    Quad(t, v(0, 0, 0), v(0, 0, 1), v(1, 0, 1), v(1, 0, 0));  // -y
    Quad(t, v(0, 1, 0), v(1, 1, 0), v(1, 1, 1), v(0, 1, 1));  // +y
    return t;
}

Vector3 Around(float radius, int segment, int segments, float y) {
    const float a = 2.0f * Engine::Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A band of quads between two rings of the same segment count.
void Band(std::vector<Triangle>& out, int segments, float r0, float y0, float r1, float y1) {
    // Segment s + 1 may equal `segments`; its angle is then a full turn, which closes the band.
    for (int s = 0; s < segments; ++s) {
        const Vector3 a = Around(r0, s, segments, y0), b = Around(r0, s + 1, segments, y0);
        const Vector3 c = Around(r1, s + 1, segments, y1), d = Around(r1, s, segments, y1);
        // At a pole the ring shrinks to a point, two corners of the quad coincide and one of its
        // triangles has no area. That triangle is left out, so the band becomes a fan.
        if (r0 > 0) out.push_back({a, b, c});
        if (r1 > 0) out.push_back({a, c, d});
    }
}

// The fan runs the same way round for both ends of a cylinder, so corner order does not tell which
// side of a cap faces out.
void Cap(std::vector<Triangle>& out, int segments, float radius, float y) {
    const Vector3 centre{0, y, 0};
    for (int s = 0; s < segments; ++s)
        out.push_back({centre, Around(radius, s, segments, y), Around(radius, s + 1, segments, y)});
}

// A sphere of `radius` cut at its equator, the halves moved apart by 2 x `stretch` and joined
// by a straight side (a capsule; a sphere when stretch is 0).
std::vector<Triangle> Rounded(float radius, float stretch, Detail detail) {
    std::vector<Triangle> t;
    auto ring = [&](int i, float offset, float& r, float& y) {
        const float phi = Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(detail.rings);  // 0 at the top pole
        r = radius * std::sin(phi);
        y = radius * std::cos(phi) + offset;
    };
    for (int i = 0; i < detail.rings; ++i) {
        // The offset belongs to the band, not to the ring: the equator ring is made twice, at
        // +stretch for the upper half and at -stretch for the lower one. With stretch 0.5 and
        // radius 0.5 the poles end up at y = 1 and y = -1.
        const float offset = i < detail.rings / 2 ? stretch : -stretch;
        float r0, y0, r1, y1;
        ring(i, offset, r0, y0);
        ring(i + 1, offset, r1, y1);
        Band(t, detail.segments, r0, y0, r1, y1);
    }
    // Closes the gap between the two equator rings; with no stretch they coincide and the band
    // would be flat.
    if (stretch > 0) Band(t, detail.segments, radius, stretch, radius, -stretch);
    return t;
}

std::vector<Triangle> Cylinder(Detail detail) {
    std::vector<Triangle> t;
    Band(t, detail.segments, 0.5f, 1.0f, 0.5f, -1.0f);
    Cap(t, detail.segments, 0.5f, 1.0f);
    Cap(t, detail.segments, 0.5f, -1.0f);
    return t;
}

std::vector<Triangle> QuadMesh() {
    std::vector<Triangle> t;
    Quad(t, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
    return t;
}
}  // namespace

namespace {
PrimitiveShape Indexed(const std::vector<Triangle>& triangles) {
    PrimitiveShape shape;
    for (const Triangle& t : triangles) {
        std::array<int, 3> corners{};
        for (int k = 0; k < 3; ++k) {
            // A linear search over the corners so far, matching by Vector3's ==. Its cost grows
            // with the square of the mesh size, which is bearable because each shape is built
            // once.
            const auto at = std::find(shape.corners.begin(), shape.corners.end(), t[static_cast<std::size_t>(k)]);
            corners[static_cast<std::size_t>(k)] = static_cast<int>(at - shape.corners.begin());
            // A new corner goes to the end, at the index already stored above. Only new corners
            // can raise the reach; for the box it becomes sqrt(0.75), about 0.87.
            if (at == shape.corners.end()) {
                shape.corners.push_back(t[static_cast<std::size_t>(k)]);
                shape.reach = std::max(shape.reach, t[static_cast<std::size_t>(k)].Magnitude());
            }
        }
        shape.triangles.push_back(corners);
    }
    return shape;
}

struct Shapes {
    PrimitiveShape box, sphere, capsule, cylinder, quad;
    explicit Shapes(Detail d)
        : box(Indexed(Box())),
          sphere(Indexed(Rounded(0.5f, 0, d))),
          capsule(Indexed(Rounded(0.5f, 0.5f, d))),
          cylinder(Indexed(Cylinder(d))),
          quad(Indexed(QuadMesh())) {}
    const PrimitiveShape& Of(Engine::PrimitiveMesh mesh) const {
        switch (mesh) {
            case Engine::PrimitiveMesh::Box: return box;
            case Engine::PrimitiveMesh::Sphere: return sphere;
            case Engine::PrimitiveMesh::Capsule: return capsule;
            case Engine::PrimitiveMesh::Cylinder: return cylinder;
            case Engine::PrimitiveMesh::Quad: return quad;
        }
        // Reached only for a value outside the enumerators above.
        return box;
    }
};
}  // namespace

const PrimitiveShape& PrimitiveShapeOf(Engine::PrimitiveMesh mesh, MeshDetail detail) {
    // Both sets are built on the first call, whichever detail is asked for, so the returned
    // references stay valid until the program ends.
    static const Shapes full(FullDetail), low(LowDetail);
    return (detail == MeshDetail::Low ? low : full).Of(mesh);
}

}  // namespace Scorvale::Window
