/*
 * Ties the physics components to the content system: each field is a name paired with a getter and
 * a setter, and each component type is registered under a name. Because fields go through the
 * setters rather than the members, a value loaded or cloned passes the same clamping and reaches
 * the physics body the same way as one set from code. The three shapes start from the shared
 * Collider fields and add their own dimensions. RegisterPhysicsTypes has to run before content
 * naming these types can be resolved.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/content/FieldTable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

void Collider::DescribeFields(FieldTable<Collider>& t) {
    t.Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property(
            "bounciness", [](const Collider& c) { return c.Material().bounciness; },
            [](Collider& c, float v) {
                // Friction and bounciness live together in one material, so the setter copies it,
                // changes one value and hands the whole back; the other values survive whichever
                // field is set first.
                PhysicMaterial m = c.Material();
                m.bounciness = v;
                c.SetMaterial(m);
            })
        .Property(
            "friction", [](const Collider& c) { return c.Material().friction; },
            [](Collider& c, float v) {
                PhysicMaterial m = c.Material();
                m.friction = v;
                c.SetMaterial(m);
            });
}

void BoxCollider::DescribeFields(FieldTable<BoxCollider>& t) {
    t.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void SphereCollider::DescribeFields(FieldTable<SphereCollider>& t) {
    t.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void CapsuleCollider::DescribeFields(FieldTable<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void Rigidbody::DescribeFields(FieldTable<Rigidbody>& t) {
    // Each of these setters stores its value even while no body exists, so fields can be filled in
    // before the component is enabled.
    t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints)
        .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Property("collisionDetectionMode", &Rigidbody::CollisionDetection, &Rigidbody::SetCollisionDetection);
}

void RegisterPhysicsTypes() {
    // These strings are what content refers to, so renaming one breaks files that use the old
    // name.
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
}

}  // namespace Engine
