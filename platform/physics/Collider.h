#pragma once
// The collider base: a shape on a scene object that takes part in one physics world.
#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {

template <class T>
class FieldTable;

class Rigidbody;
namespace Detail {
struct PhysicsBody;
class PhysicsSystem;
}  // namespace Detail

// Surface response. When two colliders touch, the contact uses the average of their values.
struct PhysicMaterial {
    float bounciness = 0;  // 0 keeps no speed along the normal, 1 keeps all of it
    float friction = 0.6f;
};

enum class ColliderShape { Box, Sphere, Capsule };

// A collider's shape measured in world units, the object's world scale applied.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vector3 halfExtents;  // box
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule, end to end (at least 2 x radius)
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
};

// A collider joins the physics world of its object's scene while it is active and enabled. It
// moves with the nearest Rigidbody on its object or its parents; without one it is static (moved
// only when its transform is moved, which the world picks up before its next step). Shape and
// material settings apply at once; the object's world scale applies to the shape, and a scale
// change takes effect at the world's next step.
// Triggers report overlaps (CollisionListener::OnTriggerEnter/Exit) and push nothing.
class Collider : public Component {
public:
    // Content fields (center, isTrigger, bounciness, friction); defined in PhysicsTypes.cpp.
    static void DescribeFields(FieldTable<Collider>& t);
    Collider();
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's local space.
    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    [[nodiscard]] bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    [[nodiscard]] const PhysicMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicMaterial& material);

    // Whether ray casts (and any other query) see this collider. Off, the collider is skipped by
    // queries as a switched-off one would be, while it still touches and pushes as before. On by
    // default; not content.
    [[nodiscard]] bool HitByQueries() const { return _hitByQueries; }
    void SetHitByQueries(bool hit) { _hitByQueries = hit; }

    // The rigidbody this collider moves with while it is in a world; null when static or off.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    // World bounding box as the physics world last placed it; a point box at the object's position
    // while the collider is off.
    [[nodiscard]] Bounds WorldBounds() const;

    [[nodiscard]] virtual ColliderGeometry Geometry(Vector3 lossyScale) const = 0;
    // Creation order, used to order contact callbacks and equal ray hits.
    [[nodiscard]] std::uint64_t CreationOrder() const { return _creationOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a shape parameter changed.
    void ShapeChanged();

private:
    friend struct Detail::PhysicsBody;
    friend class Detail::PhysicsSystem;
    Vector3 _center{};
    bool _trigger = false;
    bool _hitByQueries = true;
    PhysicMaterial _material{};
    Detail::PhysicsBody* _body = nullptr;
    std::uint64_t _creationOrder = 0;
    // Whether the objects it reports to carry listeners, as of a listener generation.
    std::uint64_t _listenerGeneration = 0;
    const Rigidbody* _listenerBody = nullptr;
    bool _hasListeners = false;
};

}  // namespace Engine
