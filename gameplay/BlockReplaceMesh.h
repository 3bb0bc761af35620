#pragma once
// Gives the block's mesh renderer another mesh when created (one design, several looks).
#include "platform/Component.h"
#include "platform/FieldTable.h"
#include "platform/Handle.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderTypes.h"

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
