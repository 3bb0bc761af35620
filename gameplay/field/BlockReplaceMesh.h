#pragma once
// Gives the block's mesh renderer another mesh when created (one design, several looks).
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"

namespace Scorvale {

class BlockReplaceMesh : public Engine::Component {
public:
    Engine::PrimitiveMesh mesh = Engine::PrimitiveMesh::Box;

    static void DescribeFields(Engine::FieldTable<BlockReplaceMesh>& t) { t.Field("mesh", &BlockReplaceMesh::mesh); }

protected:
    void Awake() override {
        _meshFilter = Engine::Handle<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>());
        if (_meshFilter) _meshFilter->SetMesh(mesh);
    }

private:
    Engine::Handle<Engine::MeshRenderer> _meshFilter;
};

}  // namespace Scorvale
