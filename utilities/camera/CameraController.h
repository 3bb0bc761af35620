#pragma once
// Switches the start scene's camera rig by shot name. The groups (RemoteVirtualCamera) sit under
// the controller, each with its candidate virtual cameras; SwitchCamera activates the first
// candidate of the named group and deactivates every other, and the rig's brain on the real
// camera (the first Camera among the controller's children) blends to it. Registered in the
// injection container by the start-up object.
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/VirtualCamera.h"
#include "utilities/camera/VirtualCameraName.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Scorvale::Utilities {

struct RemoteCameraSettings {
    Engine::Handle<Engine::VirtualCamera> virtualCamera;
    [[nodiscard]] static const char* testValue() { return ""; }

    static void DescribeFields(Engine::FieldTable<RemoteCameraSettings>& t) {
        t.Field("virtualCamera", &RemoteCameraSettings::virtualCamera);
    }
};

// One shot's group of candidate virtual cameras.
class RemoteVirtualCamera : public Engine::Component {
public:
    VirtualCameraName cameraName = VirtualCameraName::None;
    std::vector<RemoteCameraSettings> cameras;
    [[nodiscard]] AbTestId remoteTestId() const { return AbTestId::None; }

    static void DescribeFields(Engine::FieldTable<RemoteVirtualCamera>& t) {
        t.Field("cameraName", &RemoteVirtualCamera::cameraName).Field("cameras", &RemoteVirtualCamera::cameras);
    }
};

class CameraController : public Engine::Component {
public:
    [[nodiscard]] Engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    [[nodiscard]] VirtualCameraName ActiveCamera() const { return _activeCamera; }

    void SwitchCamera(VirtualCameraName virtualCameraName);
    // The first candidate of the first group of that name; null when there is none.
    [[nodiscard]] Engine::VirtualCamera* GetVirtualCamera(VirtualCameraName virtualCameraName) const;
    void UpdateCameraFollow(VirtualCameraName virtualCameraName, Engine::Transform* target);
    void UpdateCameraFollow(const std::vector<VirtualCameraName>& virtualCameraNames, Engine::Transform* target);
    void UpdateCameraLookAt(VirtualCameraName virtualCameraName, Engine::Transform* target);
    void UpdateCameraLookAt(const std::vector<VirtualCameraName>& virtualCameraNames, Engine::Transform* target);

    static void DescribeFields(Engine::FieldTable<CameraController>&) {}

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Camera> _mainCamera;
    VirtualCameraName _activeCamera = VirtualCameraName::None;
    std::vector<Engine::Handle<RemoteVirtualCamera>> _remoteVirtualCameras;
};

}  // namespace Scorvale::Utilities
