/*
 * Keeps a process-wide list of enabled virtual cameras, picks the live one and works out its shot.
 * OnEnable stamps a camera from a shared counter and lists it; disabling or destroying it takes it
 * off again. Live() compares priority and stamp, Pose() derives placement and lens from the
 * camera's object and its targets at call time, and CameraPose::Lerp mixes two shots.
 */
#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include "platform/content/FieldTable.h"
#include "platform/math/Matrix4x4.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Engine {

namespace {
// The pointers are raw and non-owning, so a camera has to leave the list before its memory goes.
std::vector<VirtualCamera*>& Active() {
    static std::vector<VirtualCamera*> active;
    return active;
}
std::uint64_t& ActivationCounter() {
    static std::uint64_t counter = 0;
    return counter;
}
}  // namespace

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    CameraPose r;
    r.position = a.position + (b.position - a.position) * t;
    r.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    // A projection kind cannot be mixed, so it switches at t = 0.5 while the numbers glide: sizes
    // 5 and 10 at t = 0.25 give 6.25, still with a's kind.
    r.orthographic = t < 0.5f ? a.orthographic : b.orthographic;
    r.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    r.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    return r;
}

void VirtualCamera::DescribeFields(FieldTable<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority)
        .Field("orthographic", &VirtualCamera::orthographic)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("blendTime", &VirtualCamera::blendTime)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt);
}

// The handle refers to the target's object, not its Transform; null clears it, and Pose() then
// uses this camera's own placement.
void VirtualCamera::SetFollow(Transform* target) {
    follow = target ? Handle<SceneObject>(&target->GetSceneObject()) : Handle<SceneObject>();
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt = target ? Handle<SceneObject>(&target->GetSceneObject()) : Handle<SceneObject>();
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.orthographic = orthographic;
    pose.orthographicSize = orthographicSize;
    pose.fieldOfView = fieldOfView;
    const Transform& own = GetTransform();
    pose.position = own.Position();
    pose.rotation = own.Rotation();
    if (SceneObject* target = follow.Get()) {
        // The offset is added as it stands, not turned by the target's rotation.
        pose.position = target->GetTransform().Position() + followOffset;
        if (const Camera* lens = target->GetComponent<Camera>()) {
            pose.rotation = target->GetTransform().Rotation();
            if (lens->HasWorldToCameraOverride()) {
                // The camera's view is moved (a shake): take the view it shows, not its object's
                // placement. The view is Scale(1, 1, -1) x the inverse placement.
                const Matrix4x4 placement = lens->CameraToWorldMatrix() * Matrix4x4::Scale({1, 1, -1});
                pose.position = placement.MultiplyPoint3x4({0, 0, 0}) + followOffset;
                // Rotation is rebuilt from where the placement sends the forward and up axes.
                pose.rotation =
                    Quaternion::LookRotation(placement.MultiplyVector({0, 0, 1}), placement.MultiplyVector({0, 1, 0}));
            }
            pose.orthographic = lens->Orthographic();
            pose.orthographicSize = lens->OrthographicSize();
            pose.fieldOfView = lens->FieldOfView();
        }
    }
    // Runs last, so looking at a target overrides the rotation chosen above and aims from the
    // final, offset position.
    if (SceneObject* target = lookAt.Get()) {
        const Vector3 direction = target->GetTransform().Position() - pose.position;
        // Within about 0.0001 units (1e-8 squared) there is no usable direction, so the earlier
        // rotation stays.
        if (direction.SqrMagnitude() > 1e-8f) pose.rotation = Quaternion::LookRotation(direction);
    }
    return pose;
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Active())
        if (!best || c->priority > best->priority || (c->priority == best->priority && c->_activation > best->_activation))
            best = c;
    return best;
}

void VirtualCamera::OnEnable() {
    // A fresh stamp on each enable means a re-enabled camera wins ties again, and two listed
    // cameras do not share a stamp.
    _activation = ++ActivationCounter();
    Active().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Active(), this); }

// A runtime torn down with its objects still on must not leave them in the list.
void VirtualCamera::OnDestroy() { std::erase(Active(), this); }
// std::erase does nothing when the pointer is absent, so this can follow OnDisable and OnDestroy.
VirtualCamera::~VirtualCamera() { std::erase(Active(), this); }

}  // namespace Engine
