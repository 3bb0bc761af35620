#pragma once
// Content registration of the drawing components (meshes, lines, cameras).
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {

// Stored by name in content files; every user of the type's codec must see this.
template <>
struct EnumNames<PrimitiveMesh> {
    static std::vector<std::pair<PrimitiveMesh, std::string_view>> Table() {
        return {{PrimitiveMesh::Box, "Box"},
                {PrimitiveMesh::Sphere, "Sphere"},
                {PrimitiveMesh::Capsule, "Capsule"},
                {PrimitiveMesh::Cylinder, "Cylinder"},
                {PrimitiveMesh::Quad, "Quad"}};
    }
};


// Registers MeshRenderer, LineRenderer, Camera, ParticleSystem, VirtualCamera and CameraBrain under
// those names.
void RegisterRenderTypes();

}  // namespace Engine
