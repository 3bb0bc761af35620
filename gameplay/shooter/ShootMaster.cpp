/*
 * Makes the waiting ball, works out the shot's impulse and lets the ball go, for the player's aim
 * and the opponent's alike. LoadBall must come before Release, which undoes the kinematic state
 * and the hidden child that LoadBall set.
 */
#include "gameplay/shooter/ShootMaster.h"

#include "gameplay/GameplayHooks.h"
#include "gameplay/shooter/Ball.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "platform/physics/Rigidbody.h"

namespace Scorvale {

void ShootMaster::CallEventShootStart() {
    // The flag is set before the event, so listeners already see a shot in flight; CollisionSound
    // stays silent without it.
    _isShooting = true;
    if (!shotSound.empty() && GameplayHooks::playSound) GameplayHooks::playSound(shotSound, 1.0f);
    EventShootStart.Invoke();
}

void ShootMaster::CallEventShootEnd() {
    _isShooting = false;
    EventShootEnd.Invoke();
}

std::shared_ptr<const Engine::ObjectTemplate> ShootMaster::BallTemplate() const {
    // Kept after the first successful load, so ShootPredict sees the same address each time and
    // can reuse its preview copy; a failed load is tried again on the next call.
    if (!_ballTemplate && ballTemplate.RuntimeKeyIsValid())
        _ballTemplate = Engine::Resources::LoadTemplate(ballTemplate.AssetGuid());
    return _ballTemplate;
}

Ball* ShootMaster::LoadBall() {
    const auto tpl = BallTemplate();
    if (!tpl || !firePoint) {
        Engine::Log::Error("ShootMaster: no ball template or fire point to load a ball");
        return nullptr;
    }
    Engine::Transform& fire = firePoint->GetTransform();
    Engine::SceneObject* object = Engine::Instantiate(*tpl, fire.Position(), Engine::Quaternion::Identity(), &fire);
    if (!object) return nullptr;
    Ball* ball = object->GetComponent<Ball>();
    if (!ball) {
        Engine::Log::Error("ShootMaster: the ball template has no Ball");
        Engine::Destroy(object);
        return nullptr;
    }
    if (Engine::Rigidbody* body = ball->Body()) body->SetKinematic(true);
    if (object->GetTransform().ChildCount() > 0) object->GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
    return ball;
}

Engine::Vector3 ShootMaster::CalculateForce() const {
    // Without a model the launcher's own forward is used. A forward of (0, -1, 0) with a power of
    // 8 gives (0, -8, 0).
    const Engine::Vector3 forward = model ? model->GetTransform().Forward() : GetTransform().Forward();
    return forward * shootPower;
}

void ShootMaster::Release(Ball& ball) const {
    Engine::Transform& t = ball.GetTransform();
    t.SetParent(nullptr, true);
    // It turned with the launcher while it waited; it flies off unturned, as the preview's copy
    // does, so the two flights stay the same to the last bit.
    t.SetRotation(Engine::Quaternion::Identity());
    if (t.ChildCount() > 0) t.GetChild(0)->GetSceneObject().SetActive(true);
    if (Engine::Rigidbody* body = ball.Body()) {
        // Kinematic goes off first, since a kinematic body does not respond to forces.
        body->SetKinematic(false);
        body->AddForce(CalculateForce(), Engine::ForceMode::Impulse);
    }
}

}  // namespace Scorvale
