#pragma once
// A level's camera targets, handed to the start scene's camera controller when the level is
// created: for each entry the follow and then the look-at target of that shot.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "utilities/camera/VirtualCameraName.h"

namespace Scorvale::Utilities {

struct CameraTarget {
    VirtualCameraName camera = VirtualCameraName::None;
    Engine::Handle<Engine::SceneObject> follow;
    Engine::Handle<Engine::SceneObject> lookAt;

    static void DescribeFields(Engine::FieldTable<CameraTarget>& t) {
        t.Field("camera", &CameraTarget::camera).Field("follow", &CameraTarget::follow).Field("lookAt", &CameraTarget::lookAt);
    }
};

class UpdateCameraTarget : public Engine::Component {
public:
    std::vector<CameraTarget> cameraTargets;

    static void DescribeFields(Engine::FieldTable<UpdateCameraTarget>& t) {
        t.Field("cameraTargets", &UpdateCameraTarget::cameraTargets);
    }

protected:
    void Awake() override;
};

}  // namespace Scorvale::Utilities
