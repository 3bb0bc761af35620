#include "app/window/PrimitiveMeshes.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Scorvale::Window {

using Engine::Vector3;

namespace {
constexpr int Segments = 24;  // around the y axis
constexpr int Rings = 12;     // pole to pole of a sphere

void Quad(std::vector<Triangle>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

std::vector<Triangle> Box() {
    std::vector<Triangle> t;
    const float h = 0.5f;
    auto v = [h](int x, int y, int z) { return Vector3{x ? h : -h, y ? h : -h, z ? h : -h}; };
    Quad(t, v(0, 0, 0), v(1, 0, 0), v(1, 1, 0), v(0, 1, 0));  // -z
    Quad(t, v(0, 0, 1), v(0, 1, 1), v(1, 1, 1), v(1, 0, 1));  // +z
    Quad(t, v(0, 0, 0), v(0, 1, 0), v(0, 1, 1), v(0, 0, 1));  // -x
    Quad(t, v(1, 0, 0), v(1, 0, 1), v(1, 1, 1), v(1, 1, 0));  // +x
    Quad(t, v(0, 0, 0), v(0, 0, 1), v(1, 0, 1), v(1, 0, 0));  // -y
    Quad(t, v(0, 1, 0), v(1, 1, 0), v(1, 1, 1), v(0, 1, 1));  // +y
    return t;
}

Vector3 Around(float radius, int segment, float y) {
    const float a = 2.0f * Engine::Mathf::PI * static_cast<float>(segment) / Segments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A band of quads between two rings of the same segment count.
void Band(std::vector<Triangle>& out, float r0, float y0, float r1, float y1) {
    for (int s = 0; s < Segments; ++s) {
        const Vector3 a = Around(r0, s, y0), b = Around(r0, s + 1, y0);
        const Vector3 c = Around(r1, s + 1, y1), d = Around(r1, s, y1);
        if (r0 > 0) out.push_back({a, b, c});
        if (r1 > 0) out.push_back({a, c, d});
    }
}

void Cap(std::vector<Triangle>& out, float radius, float y) {
    const Vector3 centre{0, y, 0};
    for (int s = 0; s < Segments; ++s) out.push_back({centre, Around(radius, s, y), Around(radius, s + 1, y)});
}

// A sphere of `radius` cut at its equator, the halves moved apart by 2 x `stretch` and joined
// by a straight side (a capsule; a sphere when stretch is 0).
std::vector<Triangle> Rounded(float radius, float stretch) {
    std::vector<Triangle> t;
    auto ring = [&](int i, float offset, float& r, float& y) {
        const float phi = Engine::Mathf::PI * static_cast<float>(i) / Rings;  // 0 at the top pole
        r = radius * std::sin(phi);
        y = radius * std::cos(phi) + offset;
    };
    for (int i = 0; i < Rings; ++i) {
        const float offset = i < Rings / 2 ? stretch : -stretch;
        float r0, y0, r1, y1;
        ring(i, offset, r0, y0);
        ring(i + 1, offset, r1, y1);
        Band(t, r0, y0, r1, y1);
    }
    if (stretch > 0) Band(t, radius, stretch, radius, -stretch);
    return t;
}

std::vector<Triangle> Cylinder() {
    std::vector<Triangle> t;
    Band(t, 0.5f, 1.0f, 0.5f, -1.0f);
    Cap(t, 0.5f, 1.0f);
    Cap(t, 0.5f, -1.0f);
    return t;
}

std::vector<Triangle> QuadMesh() {
    std::vector<Triangle> t;
    Quad(t, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
    return t;
}
}  // namespace

const std::vector<Triangle>& PrimitiveTriangles(Engine::PrimitiveMesh mesh) {
    static const std::vector<Triangle> box = Box(), sphere = Rounded(0.5f, 0), capsule = Rounded(0.5f, 0.5f),
                                       cylinder = Cylinder(), quad = QuadMesh();
    switch (mesh) {
        case Engine::PrimitiveMesh::Box:
            return box;
        case Engine::PrimitiveMesh::Sphere:
            return sphere;
        case Engine::PrimitiveMesh::Capsule:
            return capsule;
        case Engine::PrimitiveMesh::Cylinder:
            return cylinder;
        case Engine::PrimitiveMesh::Quad:
            return quad;
    }
    return box;
}

}  // namespace Scorvale::Window
