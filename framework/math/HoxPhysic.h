#pragma once
// Forces for bodies that move in the x-y plane. There is no separate 2D physics here: a "2D body"
// is a 3D rigid body held to its plane (HoldToPlane), so only x, y and the turn about z are free.
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Hoxmire {

class HoxPhysic {
public:
    HoxPhysic() = delete;

    // Freezes the body's z position and its turns about x and y, keeping its other constraints.
    static void HoldToPlane(Engine::Rigidbody& body);

    // Pushes the body away from position: falloff = 1 - distance / radius (0 when not positive),
    // direction = the unit offset from position (zero closer than 1e-5), and the force
    // (direction.x, direction.y) * force * falloff is added as a continuous force. The body's
    // position is taken in its plane (z = 0), as a 2D body reports it.
    static void AddExplosionForce(Engine::Rigidbody& body, Engine::Vector3 position, float force, float radius);

    // |own mass * other mass * |v.x| * |v.y||, v the body's velocity less that of the collider's
    // body (nothing less when it has none), other mass 1 without a body.
    static float GetCollisionForce(const Engine::Rigidbody& body, const Engine::Collider& collider);
};

}  // namespace Hoxmire
