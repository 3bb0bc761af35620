#pragma once
// A shot ball: its physics parts, its trails, its index in the round, and the guard that brings
// it back to the launcher when it leaves the field.
#include <cstdint>
#include <vector>

#include "framework/inject/InjectTable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class ShootMaster;

class Ball : public Engine::Component {
public:
    // Farther than this from the fire point (world units), the ball drops again from the launcher.
    static constexpr float MAX_DISTANCE_FROM_FIELD = 10;

    std::vector<Engine::Handle<Engine::SceneObject>> trails;
    // The local z the ball is kept at every frame.
    float zPosition = -0.04f;
    Engine::Handle<Engine::Rigidbody> rigidbody;
    Engine::Handle<Engine::Collider> collider;

    [[nodiscard]] int BallIndex() const { return _ballIndex; }
    void SetBallIndex(int index) { _ballIndex = index; }
    // The current trail (trails[0] once created); null when there is none.
    [[nodiscard]] Engine::SceneObject* Trail() const { return _trail.Get(); }
    // The current trail off, trails[trailIndex] current and on (an index out of range changes nothing).
    void ChangeTrail(int trailIndex);

    // The ball of a contact's other side (on the collider's object or its parents), or null.
    static Ball* From(const Engine::Collision& collision);

    // The rigidbody field, or the one on the ball's object.
    [[nodiscard]] Engine::Rigidbody* Body() const;
    [[nodiscard]] Engine::Collider* GetCollider() const;

    static void DescribeFields(Engine::FieldTable<Ball>& t) {
        t.Field("trails", &Ball::trails)
            .Field("zPosition", &Ball::zPosition)
            .Field("rigidbody", &Ball::rigidbody)
            .Field("collider", &Ball::collider)
            .Property("ballIndex", &Ball::BallIndex, &Ball::SetBallIndex);
    }
    static void DescribeInjections(Hoxmire::InjectTable<Ball>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<Engine::SceneObject> _trail;
    int _ballIndex = 0;
};

}  // namespace Scorvale
