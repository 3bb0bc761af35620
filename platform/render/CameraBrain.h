#pragma once
// Drives the Camera on its object from the live virtual camera, after every other late callback
// of the frame has moved the targets: a change of the live camera blends from what the camera
// showed at that moment to the new shot over the new camera's blend time (or defaultBlend),
// eased in and out, in real time (a slowed or sped-up game does not change the camera work).
// The first shot is taken at once. With no live virtual camera the camera stays where it is.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TransformStamp.h"
#include "platform/render/VirtualCamera.h"

namespace Engine {

class CameraBrain : public Component {
public:
    float defaultBlend = 0.8f;  // seconds

    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blending; }
    // Takes the live shot now (LateUpdate does this each frame with the frame's real time).
    void Step(float seconds);

    [[nodiscard]] int ExecutionOrder() const override { return 10000; }
    static void DescribeFields(FieldTable<CameraBrain>& t);

protected:
    void LateUpdate() override;

private:
    void Apply(const CameraPose& pose);
    [[nodiscard]] CameraPose Current() const;

    Handle<VirtualCamera> _live;
    bool _hasShot = false;
    bool _blending = false;
    float _elapsed = 0, _duration = 0;
    CameraPose _from;
    // The world pose Apply last wrote and the camera's transforms right after: the same pose
    // again, with nothing written since, would write the same local values.
    struct Applied {
        bool valid = false;
        Vector3 position{};
        Quaternion rotation{};
        TransformStamp stamp;
    };
    Applied _applied;
};

}  // namespace Engine
