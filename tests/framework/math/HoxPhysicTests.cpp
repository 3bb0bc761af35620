/*
 * Checks the explosion and collision forces on rigid bodies that are held to a plane. Bodies come
 * from one helper, and each test creates its Runtime before them. Explosion results are read as
 * velocity after a single simulation step, while the collision force is read straight from the
 * return value.
 */
#include <gtest/gtest.h>

#include "framework/math/HoxPhysic.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace Hoxmire;
using Engine::Vector3;

namespace {

// Gravity is off so that the velocity after a step comes from the tested force alone. HoldToPlane
// freezes movement along z.
Engine::Rigidbody* PlaneBody(Vector3 position, float mass) {
    auto* o = Engine::SceneObject::Create("body");
    o->GetTransform().SetPosition(position);
    o->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = o->AddComponent<Engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    HoxPhysic::HoldToPlane(*body);
    return body;
}

TEST(HoxPhysic, ExplosionPushesAlongThePlaneWithLinearFalloff) {
    Engine::Runtime runtime;
    Engine::Rigidbody* near = PlaneBody({3, 4, 2}, 2);  // 5 from the centre in its plane
    Engine::Rigidbody* far = PlaneBody({30, 0, 0}, 2);
    EXPECT_NE(near->Constraints() & Engine::RigidbodyConstraints::FreezePositionZ, 0u);

    HoxPhysic::AddExplosionForce(*near, {0, 0, 0}, 10, 10);
    // At distance 30 the body lies outside the radius of 10, so it gets no push.
    HoxPhysic::AddExplosionForce(*far, {0, 0, 0}, 10, 10);
    HoxPhysic::AddExplosionForce(*far, {30, 0, 0}, 10, 0);  // no radius: nothing, and no NaN
    const float step = 0.02f;
    Engine::Physics::MainScene().Simulate(step);

    // Force (0.6, 0.8) * 10 * 0.5 on a mass of 2 for one step.
    const Vector3 v = near->Velocity();
    EXPECT_NEAR(v.x, 3.0f / 2 * step, 1e-4f);
    EXPECT_NEAR(v.y, 4.0f / 2 * step, 1e-4f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    // This also catches a NaN, which compares unequal to zero.
    EXPECT_EQ(far->Velocity(), Vector3::Zero());
}

TEST(HoxPhysic, CollisionForceUsesTheRelativeVelocityAndBothMasses) {
    Engine::Runtime runtime;
    Engine::Rigidbody* body = PlaneBody({0, 0, 0}, 2);
    body->SetVelocity({2, 3, 0});
    Engine::Rigidbody* other = PlaneBody({5, 0, 0}, 4);
    other->SetVelocity({1, -1, 0});
    auto* wall = Engine::SceneObject::Create("wall")->AddComponent<Engine::BoxCollider>();

    // The relative velocity is (2, 3) - (1, -1) = (1, 4), so the force is 2 * 4 * 1 * 4 = 32.
    EXPECT_FLOAT_EQ(HoxPhysic::GetCollisionForce(*body, *other->GetComponent<Engine::SphereCollider>()), 2 * 4 * 1 * 4);
    // A collider without a rigid body counts as mass 1 at rest, giving 2 * 1 * 2 * 3 = 12.
    EXPECT_FLOAT_EQ(HoxPhysic::GetCollisionForce(*body, *wall), 2 * 1 * 2 * 3);
}

}  // namespace
