#pragma once
// The level's field camera (an orthographic camera on the same object). It keeps the field's
// whole width in view on every portrait screen: a screen narrower than the layout was framed for
// shows more above and below the field rather than cutting the walls off. While it is enabled it
// is the game manager's field camera, through which score labels and flying labels are placed.
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace Scorvale {

class VellupCamera : public Engine::Component {
public:
    // World units kept in view on each side of the camera's x: the walls' outer faces and a margin.
    // (The camera's own orthographic size, as content sets it, is the least it shows vertically.)
    float fieldHalfWidth = 3.45f;

    // The orthographic size that shows both `fieldHalfWidth` and `designSize` at `aspect`.
    [[nodiscard]] static float FittedSize(float designSize, float halfWidth, float aspect);

    static void DescribeFields(Engine::FieldTable<VellupCamera>& t) {
        t.Field("fieldHalfWidth", &VellupCamera::fieldHalfWidth);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Fit();
    Engine::Handle<Engine::Camera> _camera;
    float _designSize = 0;
};

}  // namespace Scorvale
