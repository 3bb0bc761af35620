#pragma once
// The shooter hub on the launcher: where balls wait and leave, the shot's strength, and the
// shooter's events (preview, shot start and end).
#include <memory>
#include <string>

#include "platform/content/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/core/SceneObject.h"

namespace Engine {
class Rigidbody;
}

namespace Scorvale {

class Ball;

class ShootMaster : public Engine::Component {
public:
    // The ball waits in it and is spawned at its position; its parent is the launcher.
    Engine::Handle<Engine::SceneObject> firePoint;
    // The ball's template (an object with Ball, Rigidbody and collider; its first child shows
    // only in flight).
    Engine::AssetReference ballTemplate;
    // Its forward axis is the shot direction.
    Engine::Handle<Engine::SceneObject> model;
    // The impulse of a shot (N s).
    float shootPower = 1;
    // The largest launcher angle of the player's aim, degrees.
    float maxAngle = 60;
    // A clip name of the sound manager, played as every shot leaves; empty plays none.
    std::string shotSound;

    // True from a shot until the round finishes.
    [[nodiscard]] bool IsShooting() const { return _isShooting; }
    void SetIsShooting(bool value) { _isShooting = value; }

    Engine::Event<> EventPredict;
    Engine::Event<> EventHidePredict;
    Engine::Event<> EventUpdatePredictScene;
    Engine::Event<> EventShootStart;
    Engine::Event<> EventShootEnd;

    void CallEventPredict() { EventPredict.Invoke(); }
    void CallEventHidePredict() { EventHidePredict.Invoke(); }
    void CallEventUpdatePredictScene() { EventUpdatePredictScene.Invoke(); }
    void CallEventShootStart();
    void CallEventShootEnd();

    // The loaded ball template, or null (with the error logged by the loader).
    [[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> BallTemplate() const;
    // A new ball at the fire point, no rotation, parented to it, kinematic, its first child off.
    // Null when the template or the fire point is missing.
    Ball* LoadBall();
    // The shot's impulse: model.forward x shootPower.
    [[nodiscard]] Engine::Vector3 CalculateForce() const;
    // Releases a loaded ball: detached from the fire point, first child on, dynamic, impulse.
    void Release(Ball& ball) const;

    static void DescribeFields(Engine::FieldTable<ShootMaster>& t) {
        t.Field("firePoint", &ShootMaster::firePoint)
            .Field("ballTemplate", &ShootMaster::ballTemplate)
            .Field("model", &ShootMaster::model)
            .Field("shootPower", &ShootMaster::shootPower)
            .Field("maxAngle", &ShootMaster::maxAngle)
            .Field("shotSound", &ShootMaster::shotSound);
    }

private:
    bool _isShooting = false;
    mutable std::shared_ptr<const Engine::ObjectTemplate> _ballTemplate;
};

}  // namespace Scorvale
