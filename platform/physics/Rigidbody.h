#pragma once
// A body simulated by the physics world of its object's scene.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {

template <class T>
class FieldTable;

namespace Detail {
struct PhysicsBody;
class PhysicsSystem;
}  // namespace Detail

enum class ForceMode {
    Force,           // N, spread over the next step (cleared after it)
    Impulse,         // N s, changes the velocity at once by impulse / mass
    VelocityChange,  // m/s, changes the velocity at once regardless of mass
};

enum class CollisionDetectionMode {
    Discrete,
    // Swept tests against static and kinematic shapes, so a fast ball does not pass through thin
    // blocks between two steps.
    Continuous,
};

// Frozen axes, as bit flags (the engine's usual numbering, so stored data reads the same).
namespace RigidbodyConstraints {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t FreezePositionX = 2;
inline constexpr std::uint32_t FreezePositionY = 4;
inline constexpr std::uint32_t FreezePositionZ = 8;
inline constexpr std::uint32_t FreezeRotationX = 16;
inline constexpr std::uint32_t FreezeRotationY = 32;
inline constexpr std::uint32_t FreezeRotationZ = 64;
inline constexpr std::uint32_t FreezePosition = 14;
inline constexpr std::uint32_t FreezeRotation = 112;
inline constexpr std::uint32_t FreezeAll = 126;
}  // namespace RigidbodyConstraints

// Moves with its colliders (on its object and on children without a body of their own) as one
// shape. Dynamic bodies never sleep; after each step their pose is written to the transform.
// Kinematic bodies follow their transform (its motion over a step gives them their velocity);
// a moved dynamic body is placed where its transform says before the next step, keeping its
// velocity. Values set while the component is off are kept and applied when it comes on.
class Rigidbody final : public Component {
public:
    // Content fields; defined in PhysicsTypes.cpp. Velocities are not content: a clone starts at rest.
    static void DescribeFields(FieldTable<Rigidbody>& t);
    Rigidbody();
    ~Rigidbody() override;

    // kg; values below 1e-7 are raised to it.
    [[nodiscard]] float Mass() const { return _mass; }
    void SetMass(float mass);
    // m/s, world. Frozen axes read and stay 0.
    [[nodiscard]] Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // rad/s, world.
    [[nodiscard]] Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    // Ignored by kinematic bodies and while the component is off.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // Switching either way clears the velocities.
    [[nodiscard]] bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // RigidbodyConstraints flags.
    [[nodiscard]] std::uint32_t Constraints() const { return _constraints; }
    void SetConstraints(std::uint32_t constraints);
    // Fraction of the velocity lost per second, 0 to 1 (Bullet's damping).
    [[nodiscard]] float Drag() const { return _drag; }
    void SetDrag(float drag);
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    [[nodiscard]] CollisionDetectionMode CollisionDetection() const { return _detection; }
    void SetCollisionDetection(CollisionDetectionMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct Detail::PhysicsBody;
    friend class Detail::PhysicsSystem;
    void Apply();  // pushes the settings to the body

    float _mass = 1;
    bool _kinematic = false;
    bool _useGravity = true;
    std::uint32_t _constraints = RigidbodyConstraints::None;
    float _drag = 0;
    float _angularDrag = 0.05f;
    CollisionDetectionMode _detection = CollisionDetectionMode::Discrete;
    // Kept while no body exists.
    Vector3 _velocity{};
    Vector3 _angularVelocity{};
    Detail::PhysicsBody* _body = nullptr;
    std::uint64_t _creationOrder = 0;
};

}  // namespace Engine
