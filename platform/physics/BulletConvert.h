#pragma once
// Internal to the physics layer: the only place where platform math meets Bullet math. Both use
// the same component order and the same quaternion product, so values pass through unchanged.
#include <btBulletDynamicsCommon.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine::Detail {

static_assert(sizeof(btScalar) == sizeof(float), "the physics layer expects Bullet in single precision");

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Engine::Detail
