#pragma once
// A virtual camera: a shot the real camera can take. It stands where its object stands, or at its
// follow target plus followOffset; it faces its object's way, the follow target's way when that
// target is itself a camera, or its look-at target when it has one. A follow target that carries
// a Camera also lends its lens and its view (a moved view, such as a shake's, included), so a
// virtual camera can frame exactly what a scene's own camera frames and follow its changes.
//
// Activation is the object's active state: of the active virtual cameras the live one has the
// highest priority, the latest activated winning a tie. A CameraBrain on the real camera takes
// the live shot, blending from one to the next.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

class Camera;
class SceneObject;
class Transform;
template <class T>
class FieldTable;

// What a camera shows: its placement and its lens.
struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;

    // t 0 is a, 1 is b; the projection kind is b's from the middle on.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

class VirtualCamera : public Component {
public:
    ~VirtualCamera() override;

    int priority = 10;
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Vector3 followOffset;
    // Seconds of the blend into this camera; below 0 takes the brain's default.
    float blendTime = -1;
    Handle<SceneObject> follow;
    Handle<SceneObject> lookAt;

    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);

    // The shot now.
    [[nodiscard]] CameraPose Pose() const;

    // The live virtual camera of the loaded scenes, or null.
    static VirtualCamera* Live();

    static void DescribeFields(FieldTable<VirtualCamera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::uint64_t _activation = 0;
};

}  // namespace Engine
