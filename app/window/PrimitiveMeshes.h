#pragma once
// Triangle lists of the built-in primitive meshes, in object space (sizes in MeshRenderer.h).
#include <array>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Window {

using Triangle = std::array<Engine::Vector3, 3>;

// Built once and kept; each mesh is convex (the quad is flat and drawn from both sides).
const std::vector<Triangle>& PrimitiveTriangles(Engine::PrimitiveMesh mesh);

}  // namespace Scorvale::Window
