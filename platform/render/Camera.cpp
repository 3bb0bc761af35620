/*
 * Finds the main camera and converts points between world, viewport and screen. World points go
 * through the view matrix into camera space, then through the projection to the viewport, and the
 * pixel size scales that to the screen; the way back inverts the same matrices. Both matrices are
 * cached in mutable members and checked against their inputs on each call, so setters need not
 * invalidate anything. Enabled cameras sit in one static list, from which Main picks by place in
 * the scene hierarchy.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/math/SameBits.h"

namespace Engine {

namespace {

// The cameras between their OnEnable and OnDisable: Main looks only at these, never at every
// object of the scenes.
std::vector<Camera*>& EnabledCameras() {
    // One list for the whole process, in the order cameras were enabled. That order does not
    // decide anything in Main, which compares hierarchy places instead.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Where a camera comes in a walk over the loaded scenes: the scene's place in load order, the
// sibling places from the root down, then the component's place on its object. False when its scene
// is not loaded (or belongs to another runtime).
bool WalkPlace(const Camera& camera, const std::vector<Scene*>& scenes, std::vector<int>& place) {
    place.clear();
    const SceneObject& object = camera.GetSceneObject();
    const Transform* root = &object.GetTransform();
    for (const Transform* t = root; t; t = t->Parent()) {
        // Collected from the object up to its root, with the scene added last, and turned round
        // below so that the outermost place is compared first.
        place.push_back(t->SiblingIndex());
        root = t;
    }
    const auto scene = std::find(scenes.begin(), scenes.end(), root->GetSceneObject().GetScene());
    if (scene == scenes.end()) return false;
    place.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(place.begin(), place.end());
    // An object's own components come before its children.
    place.push_back(-1);
    // A camera that is component 2 on the second child of the first root of the first scene gets
    // {0, 0, 1, -1, 2}. One on that object's first child starts {0, 0, 1, 0}, which sorts after it
    // because -1 is below any sibling index.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &camera) place.push_back(static_cast<int>(i));
    return true;
}

}  // namespace

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and otherwise keeps
// a dangling pointer out of the list.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    const std::vector<Scene*> scenes = LoadedScenes();
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    std::vector<int> place, firstPlace, taggedPlace;
    for (Camera* c : EnabledCameras()) {
        if (!c->IsActiveAndEnabled() || !WalkPlace(*c, scenes, place)) continue;
        // Vectors compare element by element, so the smaller place is the one a walk over the
        // scenes would reach first. The best camera overall and the best tagged one are tracked in
        // the same pass.
        if (!first || place < firstPlace) {
            first = c;
            firstPlace = place;
        }
        if (c->GetSceneObject().CompareTag("MainCamera") && (!tagged || place < taggedPlace)) {
            tagged = c;
            taggedPlace = place;
        }
    }
    return tagged ? tagged : first;
}

void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::SetOrthographicSize(float size) { _orthographicSize = std::max(size, 1e-4f); }

void Camera::SetNearClipPlane(float distance) {
    _near = std::max(distance, 1e-4f);
    // Raising near to 2000 with far at 1000 moves far to about 2000.01. Lowering near again does
    // not restore the old far.
    if (_far <= _near) _far = _near + 1e-2f;
}

// Limited by the current near plane: with near at 0.3, asking for 0.2 stores 0.31. To bring both
// planes closer, set near first.
void Camera::SetFarClipPlane(float distance) { _far = std::max(distance, _near + 1e-2f); }

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (_viewOverride) return *_viewOverride;
    const Transform& t = GetTransform();
    // The cheap test: while the stamp matches, the world pose need not even be worked out.
    if (_view.valid && _view.stamp.Matches(&t)) return _view.matrix;
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    _view.stamp.Capture(&t);
    // The stamp can go stale without the pose changing. It has just been captured anew, so the old
    // matrix is returned here and the next call can take the quick path above.
    if (_view.valid && SameBits(position, _view.position) && SameBits(rotation, _view.rotation)) return _view.matrix;
    const Matrix4x4 placement = Matrix4x4::TRS(position, rotation, Vector3::One());
    _view.valid = true;
    _view.position = position;
    _view.rotation = rotation;
    // The flip turns the object's forward +z into the camera's -z: a point 5 units ahead ends up
    // at z = -5.
    _view.matrix = Matrix4x4::Scale({1, 1, -1}) * placement.Inverse();
    return _view.matrix;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // The aspect is part of the cache key, so a resized screen rebuilds the matrix with no
    // notification.
    const float aspect = Aspect();
    Projection& p = _projection;
    if (p.valid && p.orthographic == _orthographic && SameBits(p.fieldOfView, _fieldOfView) &&
        SameBits(p.orthographicSize, _orthographicSize) && SameBits(p.aspect, aspect) && SameBits(p.nearPlane, _near) &&
        SameBits(p.farPlane, _far))
        return p.matrix;
    // The values follow the declaration order of Projection's fields; reordering those would
    // silently mix them up.
    p = {true, _orthographic, _fieldOfView, _orthographicSize, aspect, _near, _far, {}};
    if (_orthographic) {
        // The size is half the height: 5 at an aspect of 2 shows an area 20 wide and 10 high.
        const float h = _orthographicSize, w = h * aspect;
        p.matrix = Matrix4x4::Ortho(-w, w, -h, h, _near, _far);
    } else {
        p.matrix = Matrix4x4::Perspective(_fieldOfView, aspect, _near, _far);
    }
    return p.matrix;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4::FromVector3(view, 1.0f);
    // A point on the camera plane has no projection; it maps to the centre rather than to NaN.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1, so a clip ratio of 0 lands at 0.5. Points behind the camera still get an
    // x and y, so callers must check that z is positive.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

namespace {
// The camera-space points the viewport point (x, y) meets on the near and the far plane.
void NearFar(const Matrix4x4& inverseProjection, Vector3 viewport, Vector3& nearPoint, Vector3& farPoint) {
    // The reverse of the mapping in WorldToViewportPoint: 0.75 becomes 0.5. Depths -1 and 1 are
    // the near and far planes in OpenGL's convention.
    const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    nearPoint = inverseProjection.MultiplyPoint({x, y, -1.0f});
    farPoint = inverseProjection.MultiplyPoint({x, y, 1.0f});
}
}  // namespace

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 n, f;
    NearFar(ProjectionMatrix().Inverse(), viewport, n, f);
    // Camera space looks down -z: the distance in front is -z.
    const float span = f.z - n.z;
    // With near 0.3 and far 1000, a distance of 0.3 gives t = 0, 1000 gives 1 and 500.15 gives
    // 0.5. The interpolation is unclamped, so distances outside the clip planes work too.
    const float t = span != 0.0f ? (-viewport.z - n.z) / span : 0.0f;
    const Vector3 view = Vector3::LerpUnclamped(n, f, t);
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 n, f;
    NearFar(ProjectionMatrix().Inverse(), viewport, n, f);
    // Each CameraToWorldMatrix call inverts the view again, so the result is kept for both points.
    // It respects a view override as well.
    const Matrix4x4 toWorld = CameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(n);
    // Taking the direction from two points on the planes serves both projections: perspective rays
    // fan out, orthographic ones run parallel from different origins.
    return Ray(origin, toWorld.MultiplyPoint3x4(f) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Engine
