#pragma once
// The built-in primitive meshes as corners and triangles, in object space (sizes in
// MeshRenderer.h).
#include <array>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Window {

struct PrimitiveShape {
    std::vector<Engine::Vector3> corners;  // each once, so a mesh moves each corner once a frame
    std::vector<std::array<int, 3>> triangles;  // indices into corners
    float reach = 0;  // the farthest corner's distance from the origin
};

// Round meshes drawn a few pixels across need far fewer sides to look the same.
enum class MeshDetail { Full, Low };

// Built once and kept; each mesh is convex (the quad is flat and drawn from both sides).
const PrimitiveShape& PrimitiveShapeOf(Engine::PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full);

}  // namespace Scorvale::Window
