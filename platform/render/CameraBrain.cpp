/*
 * Turns the live virtual camera into this object's transform and Camera settings, once per late
 * update or whenever Step is called. Step compares the live camera with the remembered one, starts
 * or advances a blend, and hands the resulting pose to Apply; Current supplies the pose a blend
 * starts from.
 */
#include "platform/render/CameraBrain.h"

#include "platform/content/FieldTable.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/SameBits.h"
#include "platform/render/Camera.h"

namespace Engine {

void CameraBrain::DescribeFields(FieldTable<CameraBrain>& t) { t.Field("defaultBlend", &CameraBrain::defaultBlend); }

void CameraBrain::LateUpdate() { Step(Time::UnscaledDeltaTime()); }

CameraPose CameraBrain::Current() const {
    CameraPose pose;
    const Transform& t = GetTransform();
    pose.position = t.Position();
    pose.rotation = t.Rotation();
    if (const Camera* camera = GetComponent<Camera>()) {
        pose.orthographic = camera->Orthographic();
        pose.orthographicSize = camera->OrthographicSize();
        pose.fieldOfView = camera->FieldOfView();
    }
    return pose;
}

void CameraBrain::Apply(const CameraPose& pose) {
    Transform& t = GetTransform();
    // Skips the transform writes while the pose and the stamped transforms are unchanged. The
    // stamp is captured after the writes, so that it describes their result.
    if (!_applied.valid || !SameBits(pose.position, _applied.position) || !SameBits(pose.rotation, _applied.rotation) ||
        !_applied.stamp.Matches(&t)) {
        t.SetPosition(pose.position);
        t.SetRotation(pose.rotation);
        _applied = {true, pose.position, pose.rotation, {}};
        _applied.stamp.Capture(&t);
    }
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetOrthographic(pose.orthographic);
        camera->SetOrthographicSize(pose.orthographicSize);
        camera->SetFieldOfView(pose.fieldOfView);
    }
}

void CameraBrain::Step(float seconds) {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // _hasShot stays set, so the next live camera, even the same one again, blends from the
        // resting pose.
        _live.Reset();
        return;
    }
    if (live != _live.Get()) {
        if (_hasShot) {
            // Read before Apply runs, so a change in mid-blend continues from the half-way pose
            // without a jump.
            _from = Current();
            // A negative blendTime selects defaultBlend; 0 cuts at once.
            _duration = live->blendTime >= 0 ? live->blendTime : defaultBlend;
            _elapsed = 0;
            _blending = _duration > 0;
        }
        _live = Handle<VirtualCamera>(live);
    } else if (_blending) {
        _elapsed += seconds;
    }
    const CameraPose target = live->Pose();
    if (_blending && _elapsed < _duration) {
        const float u = _elapsed / _duration;
        // Smoothstep easing: 0.2 s into a 0.8 s blend, u is 0.25 and the weight about 0.16. The
        // target is read anew each step, so the blend follows a moving shot.
        Apply(CameraPose::Lerp(_from, target, u * u * (3 - 2 * u)));
    } else {
        _blending = false;
        Apply(target);
    }
    _hasShot = true;
}

}  // namespace Engine
