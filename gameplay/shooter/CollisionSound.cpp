/*
 * Plays a sound when something on a ball layer touches this object while a shot is under way;
 * contacts at other times are ignored.
 */
#include "gameplay/shooter/CollisionSound.h"

#include "gameplay/field/BlockCollisions.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/LevelInject.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void CollisionSound::DescribeInjections(Hoxmire::InjectTable<CollisionSound>& t) {
    t.Field<ShootMaster>(&CollisionSound::_shootMaster);
}

void CollisionSound::Awake() { InjectLevel(this, "CollisionSound"); }

void CollisionSound::OnCollisionEnter(const Engine::Collision& collision) {
    if (!_shootMaster || !_shootMaster->IsShooting()) return;
    const Engine::SceneObject* other = collision.GetSceneObject();
    // The other side is judged by its layer alone against BALL_MASK, so no Ball component is
    // looked up per contact.
    if (!other || !Engine::IsInLayerMask(other->Layer(), BlockCollisions::BALL_MASK)) return;
    if (GameplayHooks::playSound)
        GameplayHooks::playSound(soundName, 1);
    else
        GameplayHooks::WarnMissing("playSound");
}

}  // namespace Scorvale
