/*
 * Gathers the groups of virtual cameras below the controller and switches between them by shot
 * name. Awake collects the groups once and turns their cameras off; later calls search that list,
 * so a group added afterwards is not seen. Follow and look-at targets can be set on a shot whether
 * or not it is active. A level's target component resolves the controller when it wakes and passes
 * its targets on.
 */
#include "utilities/camera/CameraController.h"

#include "framework/math/EnumNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "utilities/camera/CameraTarget.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Utilities {

namespace {
// Walks the tree depth first, adding a child's own group before those beneath it. An inactive
// child is skipped with its whole subtree. The root's own components are not examined, and the
// resulting order decides which group GetVirtualCamera finds first.
void CollectGroups(Engine::Transform& t, std::vector<Engine::Handle<RemoteVirtualCamera>>& out) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::Transform* child = t.GetChild(i);
        if (!child->GetSceneObject().ActiveSelf()) continue;
        if (auto* group = child->GetSceneObject().GetComponent<RemoteVirtualCamera>()) out.emplace_back(group);
        CollectGroups(*child, out);
    }
}
}  // namespace

void CameraController::Awake() {
    CollectGroups(GetTransform(), _remoteVirtualCameras);
    for (const auto& group : _remoteVirtualCameras)
        for (const RemoteCameraSettings& s : group->cameras)
            if (s.virtualCamera) s.virtualCamera->GetSceneObject().SetActive(false);
    _mainCamera = Engine::Handle<Engine::Camera>(GetComponentInChildren<Engine::Camera>(true));
}

// With groups Wait, Game and Battle, switching to Game turns on the first camera of Game, then
// turns off the cameras of the other two groups and any further candidates of Game.
void CameraController::SwitchCamera(VirtualCameraName name) {
    Engine::VirtualCamera* chosen = nullptr;
    for (const auto& group : _remoteVirtualCameras) {
        // Handles are checked because a group can be destroyed after Awake has collected it.
        if (!group || group->cameraName != name) continue;
        if (group->cameras.empty() || !group->cameras.front().virtualCamera) {
            Engine::Log::Error(Engine::Format("Can't find remote settings form camera {0} remoteTestId = {1}",
                                              Hoxmire::EnumToText(name), "None"));
            continue;
        }
        chosen = group->cameras.front().virtualCamera.Get();
        chosen->GetSceneObject().SetActive(true);
        _activeCamera = name;
    }
    for (const auto& group : _remoteVirtualCameras) {
        if (!group) continue;
        for (const RemoteCameraSettings& s : group->cameras)
            if (s.virtualCamera && s.virtualCamera.Get() != chosen) s.virtualCamera->GetSceneObject().SetActive(false);
    }
}

// The search ends at the first group with the name; if that group has no cameras the result is
// null, and later groups of the same name are not tried.
Engine::VirtualCamera* CameraController::GetVirtualCamera(VirtualCameraName name) const {
    for (const auto& group : _remoteVirtualCameras)
        if (group && group->cameraName == name)
            return group->cameras.empty() ? nullptr : group->cameras.front().virtualCamera.Get();
    return nullptr;
}

// A shot without a camera is skipped silently. A null target is passed on and replaces the one set
// before.
void CameraController::UpdateCameraFollow(VirtualCameraName name, Engine::Transform* target) {
    if (Engine::VirtualCamera* camera = GetVirtualCamera(name)) camera->SetFollow(target);
}

void CameraController::UpdateCameraFollow(const std::vector<VirtualCameraName>& names, Engine::Transform* target) {
    for (VirtualCameraName name : names) UpdateCameraFollow(name, target);
}

void CameraController::UpdateCameraLookAt(VirtualCameraName name, Engine::Transform* target) {
    if (Engine::VirtualCamera* camera = GetVirtualCamera(name)) camera->SetLookAt(target);
}

void CameraController::UpdateCameraLookAt(const std::vector<VirtualCameraName>& names, Engine::Transform* target) {
    for (VirtualCameraName name : names) UpdateCameraLookAt(name, target);
}

// Needs the controller to have run its own Awake: until then its list of groups is empty and the
// targets would find no camera.
void UpdateCameraTarget::Awake() {
    CameraController* controller = ResolveOptional<CameraController>().Get();
    if (!controller) {
        Engine::Log::Warning("UpdateCameraTarget: no CameraController is registered; the camera targets are not set");
        return;
    }
    for (const CameraTarget& target : cameraTargets) {
        // An entry without a follow or look-at object passes null, so that shot doesn't keep a
        // target set earlier.
        controller->UpdateCameraFollow(target.camera, target.follow ? &target.follow->GetTransform() : nullptr);
        controller->UpdateCameraLookAt(target.camera, target.lookAt ? &target.lookAt->GetTransform() : nullptr);
    }
}

}  // namespace Scorvale::Utilities
