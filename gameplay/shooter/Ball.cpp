/*
 * Holds a ball at its set depth and brings it back when it strays too far from the launcher's fire
 * point. One trail object is current at a time, and both a trail change and the return switch
 * trails off and on around the step.
 */
#include "gameplay/shooter/Ball.h"

#include "gameplay/LevelInject.h"
#include "gameplay/shooter/ShootMaster.h"

namespace Scorvale {

void Ball::DescribeInjections(Hoxmire::InjectTable<Ball>& t) {
    t.Field<ShootMaster>(&Ball::_shootMaster);
}

void Ball::Awake() {
    // Taken as current without being activated, so ChangeTrail can switch it off later.
    if (!trails.empty()) _trail = trails[0];
    InjectLevel(this, "Ball");
}

Ball* Ball::From(const Engine::Collision& collision) {
    Engine::SceneObject* other = collision.GetSceneObject();
    return other ? other->GetComponentInParent<Ball>() : nullptr;
}

Engine::Rigidbody* Ball::Body() const {
    if (rigidbody) return rigidbody.Get();
    return GetComponent<Engine::Rigidbody>();
}

Engine::Collider* Ball::GetCollider() const {
    if (collider) return collider.Get();
    return GetComponent<Engine::Collider>();
}

void Ball::ChangeTrail(int trailIndex) {
    if (trailIndex < 0 || static_cast<std::size_t>(trailIndex) >= trails.size()) return;
    if (_trail) _trail->SetActive(false);
    _trail = trails[static_cast<std::size_t>(trailIndex)];
    if (_trail) _trail->SetActive(true);
}

void Ball::Update() {
    Engine::Transform& t = GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    // Written before the distance check, so the measurement uses the corrected depth.
    local.z = zPosition;
    t.SetLocalPosition(local);
    if (!_shootMaster || !_shootMaster->firePoint) return;
    const Engine::Vector3 fire = _shootMaster->firePoint->GetTransform().Position();
    if (Engine::Vector3::Distance(t.Position(), fire) <= MAX_DISTANCE_FROM_FIELD) return;
    if (_trail) _trail->SetActive(false);
    t.SetPosition(fire);
    // The old velocity is replaced, so the ball leaves the fire point straight down at 1 unit per
    // second.
    if (Engine::Rigidbody* body = Body()) body->SetVelocity({0, -1, 0});
    if (_trail) _trail->SetActive(true);
}

}  // namespace Scorvale
