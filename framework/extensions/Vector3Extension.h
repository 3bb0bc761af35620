#pragma once
// One-component setters, pivot rotation and the flat angle for 3D vectors. Values in, changed
// copies out.
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class Vector3Extension {
public:
    Vector3Extension() = delete;

    static Engine::Vector3 SetX(Engine::Vector3 vector, float value) { return {value, vector.y, vector.z}; }
    static Engine::Vector3 SetY(Engine::Vector3 vector, float value) { return {vector.x, value, vector.z}; }
    static Engine::Vector3 SetZ(Engine::Vector3 vector, float value) { return {vector.x, vector.y, value}; }
    static Engine::Vector3 RotateAroundPivot(Engine::Vector3 vector, Engine::Vector3 pivot, Engine::Quaternion rotation) {
        return pivot + rotation * (vector - pivot);
    }
    // Euler angles in degrees, in the engine's order.
    static Engine::Vector3 RotateAroundPivot(Engine::Vector3 vector, Engine::Vector3 pivot, Engine::Vector3 eulerDegrees) {
        return RotateAroundPivot(vector, pivot, Engine::Quaternion::Euler(eulerDegrees));
    }
    // Signed angle in degrees, in [-180, 180], between the two directions seen from above (x and
    // z only); positive when turning from `from` toward +x of it. A direction of length 0.00001 or
    // less counts as (0, 0).
    static float AngleY(Engine::Vector3 from, Engine::Vector3 to);
    static float AngleY(Engine::Vector3 vector) { return AngleY(Engine::Vector3::Forward(), vector); }
};

inline float Vector3Extension::AngleY(Engine::Vector3 from, Engine::Vector3 to) {
    auto flat = [](Engine::Vector3 v, float& x, float& z) {
        const float length = std::sqrt(v.x * v.x + v.z * v.z);
        if (length > 0.00001f) {
            x = v.x / length;
            z = v.z / length;
        } else {
            x = 0.0f;
            z = 0.0f;
        }
    };
    float ax = 0, az = 0, bx = 0, bz = 0;
    flat(from, ax, az);
    flat(to, bx, bz);
    const float dot = Engine::Mathf::Clamp(ax * bx + az * bz, -1.0f, 1.0f);
    float angle = std::acos(dot) * 57.29578f;
    if (az * bx - ax * bz < 0.0f) angle = -angle;
    return angle;
}

}  // namespace Hoxmire
