#pragma once
// One skin's look of one body part: while its object is active it paints the listed renderers in
// its colour (extra shapes, a cap or a helmet, are its own children and show with it). The
// fighter's skin component switches these objects on and off.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"

namespace Scorvale {

class SkinTint : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::MeshRenderer>> renderers;
    Engine::Color color = Engine::Color::White();

    void Apply();

    static void DescribeFields(Engine::FieldTable<SkinTint>& t) {
        t.Field("renderers", &SkinTint::renderers).Field("color", &SkinTint::color);
    }

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace Scorvale
