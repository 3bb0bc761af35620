/*
 * Widens an orthographic camera each frame until the field's full width fits, and lends that
 * camera to the game manager while enabled.
 */
#include "gameplay/field/VellupCamera.h"

#include <algorithm>

#include "gameplay/flow/GameManager.h"

namespace Scorvale {

float VellupCamera::FittedSize(float designSize, float halfWidth, float aspect) {
    if (!(aspect > 0)) return designSize;
    return std::max(designSize, halfWidth / aspect);
}

void VellupCamera::Awake() {
    _camera = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
    // Read before the first Fit, which overwrites the camera's size; reading it later would make
    // an enlarged size the new minimum.
    if (_camera) _designSize = _camera->OrthographicSize();
    Fit();
}

void VellupCamera::OnEnable() {
    if (GameManager* manager = GameManager::Instance(); manager && _camera) manager->vellupCamera = _camera;
}

void VellupCamera::OnDisable() {
    GameManager* manager = GameManager::Instance();
    // Cleared only if the manager still holds this camera, so a camera registered since is left in
    // place.
    if (manager && manager->vellupCamera.Get() == _camera.Get()) manager->vellupCamera = {};
}

// Every frame: the window may be resized at any time.
void VellupCamera::LateUpdate() { Fit(); }

void VellupCamera::Fit() {
    if (!_camera || !_camera->Orthographic()) return;
    _camera->SetOrthographicSize(FittedSize(_designSize, fieldHalfWidth, _camera->Aspect()));
}

}  // namespace Scorvale
