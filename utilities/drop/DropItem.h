#pragma once
// The motion of a pickup in the world (the level layouts' coins): a throw in an arc onto a random
// spot near a target with one bounce and a random turn, and later a flight, after a delay and
// with growing speed, to a moving target (a magnet), a world point, or the world point under a
// screen position of a camera (the HUD's cash counter). On arrival the callback runs and the
// pickup goes back to its pool (its PoolObject's reset).
//
// The flight moves by _step per frame, and _step grows by the frame time every frame, so after t
// seconds of flight the pickup moves about t units per frame. It has arrived within
// COLLECT_DONE_DISTANCE. All in scaled time.
//
// A new throw cancels a flight and a flight still waiting for its delay; a new flight replaces
// the previous one (its delay starts again). A world point is a target wherever it is, the
// origin included; a flight whose target object was destroyed, with no point to fall back on,
// arrives at once.
#include <functional>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/motion/Ease.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Scorvale::Utilities {

class DropItem : public Engine::Component {
public:
    static constexpr float THROW_POWER = 2.0f;
    static constexpr float THROW_DURATION = 0.5f;
    static constexpr Engine::Ease THROW_EASE = Engine::Ease::InCirc;
    static constexpr float BOUNCE_DURATION = 0.3f;
    static constexpr float BOUNCE_HEIGHT = 0.3f;
    static constexpr float COLLECT_DONE_DISTANCE = 0.2f;

    using Callback = std::function<void()>;

    // Throws onto a random spot within `range` of the target's position; the callback runs when
    // the throw and the bounce are done.
    void Drop(Engine::Transform& target, float range, Callback callback);
    void Collect(float delay, Engine::Transform& target, Callback callback);
    void Collect(float delay, Engine::Transform& target, Engine::Vector3 offset, Callback callback);
    void Collect(float delay, Engine::Vector3 position, Callback callback);
    // Flies to the world point that the camera shows at the screen position (x, y pixels, z the
    // distance from the camera), recomputed every frame.
    void CollectToUI(float delay, Engine::Vector3 position, Engine::Camera& camera, Callback callback);

    [[nodiscard]] bool IsCollecting() const { return _collecting; }
    [[nodiscard]] bool IsWaiting() const { return static_cast<bool>(_delayRoutine); }
    [[nodiscard]] float Step() const { return _step; }

    static void DescribeFields(Engine::FieldTable<DropItem>&) {}

protected:
    void Update() override;
    void OnDisable() override;

private:
    void BeginCollect(float delay, Callback callback);
    Engine::Routine WaitThenFly(float delay);
    void Arrive();
    void MoveToward(Engine::Vector3 target);
    void CancelFlight();

    Engine::Handle<Engine::SceneObject> _collectTarget;  // its transform is the target
    bool _hasTarget = false;
    Engine::Vector3 _offset{};
    Engine::Vector3 _collectPosition{};
    bool _hasCollectPosition = false;
    Engine::Vector3 _currentTargetPosition{};
    Callback _collectCallback;
    float _step = 0;
    bool _collecting = false;
    Engine::Handle<Engine::Camera> _camera;
    Engine::RoutineHandle _delayRoutine{};
};

}  // namespace Scorvale::Utilities
