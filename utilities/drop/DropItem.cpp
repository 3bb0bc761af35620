/*
 * Moves a pickup in two ways: Drop throws it to a random spot around a target with tweens, and the
 * Collect calls fly it to an object, a world point or a screen point. Each Collect call records
 * its destination and goes through BeginCollect, which waits for the delay before Update starts
 * moving the pickup frame by frame. On arrival the destination is cleared, the callback runs,
 * tweens on the transform are killed and the pickup goes back to its pool. A new Drop or Collect
 * cancels the flight before it.
 */
#include "utilities/drop/DropItem.h"

#include <string>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenEngine.h"
#include "platform/motion/Tweener.h"
#include "platform/render/Camera.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "utilities/pools/BasePoolObject.h"

namespace Scorvale::Utilities {

namespace {
// The engine's own text of a point: two decimals per axis.
std::string PointText(Engine::Vector3 p) {
    return Engine::Format("({0:F2}, {1:F2}, {2:F2})", p.x, p.y, p.z);
}
}  // namespace

// Stops both stages of a collection: the wait for the delay and the movement in Update.
void DropItem::CancelFlight() {
    _collecting = false;
    if (_delayRoutine) StopRoutine(_delayRoutine);
    _delayRoutine = {};
}

void DropItem::Drop(Engine::Transform& target, float range, Callback callback) {
    // A flight still waiting for its delay would otherwise take the pickup off mid-throw.
    CancelFlight();
    Engine::Random& random = Engine::Random::Global();
    const Engine::Vector2 disc = random.InsideUnitCircle();
    const int yaw = random.Range(-90, 90);
    const Engine::Vector3 at = target.Position();
    // The random disc point is scaled by range and laid on the ground plane at the target's
    // height: target (2, 0, 3), range 2 and disc (0.5, -0.5) give the landing point (3, 0, 2).
    const Engine::Vector3 landing{at.x + disc.x * range, at.y, at.z + disc.y * range};
    Engine::Transform& t = GetTransform();
    Engine::Vector3 direction = landing - t.Position();
    // A pickup already at its landing point has no usable direction; a zero vector avoids dividing
    // by a length near zero, and the second hop then stays on the spot.
    direction = direction.Magnitude() < 0.00001f ? Engine::Vector3{} : direction.Normalized();
    const float forward = random.Range(0.0f, 1.0f);
    const float sink = random.Range(0.0f, 0.06f);
    // The second hop carries on in the direction of the throw. The direction includes the height
    // difference, so a steep throw slides less: (0.6, -0.8, 0) with forward 0.5 moves 0.3 along x.
    const Engine::Vector3 settle{landing.x + direction.x * forward, landing.y - sink, landing.z + direction.z * forward};

    Engine::Sequence& sequence = Engine::Sequence::Create();
    // Ties the sequence to the transform, the same key that Arrive passes to Kill.
    sequence.SetTarget(&t);
    sequence.Append(Engine::Tween::Jump(t, landing, THROW_POWER, 1, THROW_DURATION).SetEase(THROW_EASE));
    sequence.Append(Engine::Tween::Jump(t, settle, BOUNCE_HEIGHT, 1, BOUNCE_DURATION).SetEase(Engine::Ease::OutQuad));
    // Inserted at time 0, the turn runs alongside the first jump and ends with it, as both last
    // THROW_DURATION.
    sequence.Insert(0, Engine::Tween::Rotate(t, {0, static_cast<float>(yaw), 0}, THROW_DURATION).SetEase(THROW_EASE));
    sequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void DropItem::Collect(float delay, Engine::Transform& target, Callback callback) {
    Collect(delay, target, Engine::Vector3{}, std::move(callback));
}

void DropItem::Collect(float delay, Engine::Transform& target, Engine::Vector3 offset, Callback callback) {
    _collectTarget = Engine::Handle<Engine::SceneObject>(&target.GetSceneObject());
    _hasTarget = true;
    _offset = offset;
    _hasCollectPosition = false;
    _camera.Reset();
    BeginCollect(delay, std::move(callback));
}

void DropItem::Collect(float delay, Engine::Vector3 position, Callback callback) {
    _collectTarget.Reset();
    _hasTarget = false;
    _collectPosition = position;
    _hasCollectPosition = true;
    _camera.Reset();
    BeginCollect(delay, std::move(callback));
}

void DropItem::CollectToUI(float delay, Engine::Vector3 position, Engine::Camera& camera, Callback callback) {
    _collectTarget.Reset();
    _hasTarget = false;
    _collectPosition = position;
    _hasCollectPosition = true;
    _camera = Engine::Handle<Engine::Camera>(&camera);
    BeginCollect(delay, std::move(callback));
}

void DropItem::BeginCollect(float delay, Callback callback) {
    CancelFlight();
    // Replaces the callback of a collection still under way; that earlier callback is dropped
    // without being called.
    _collectCallback = std::move(callback);
    _step = 0;
    _delayRoutine = StartRoutine(WaitThenFly(delay));
}

Engine::Routine DropItem::WaitThenFly(float delay) {
    co_await Engine::WaitForSeconds{delay};
    // Cleared once the wait is over, so a later CancelFlight doesn't try to stop a routine that
    // has finished.
    _delayRoutine = {};
    _collecting = true;
}

// _step grows by the frame time and is also the distance moved in that frame, so the pickup speeds
// up. At 0.1 s per frame it moves 0.1, 0.2 and 0.3 units, 0.6 after three frames. When the
// remaining distance is no more than _step it lands exactly on the target, without overshooting.
void DropItem::MoveToward(Engine::Vector3 target) {
    _step += Engine::Time::DeltaTime();
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 p = t.Position();
    const Engine::Vector3 to = target - p;
    const float distance = to.Magnitude();
    const Engine::Vector3 moved = distance <= _step || distance <= 0 ? target : p + to * (_step / distance);
    t.SetPosition(moved);
    if ((target - moved).Magnitude() < COLLECT_DONE_DISTANCE) Arrive();
}

void DropItem::Update() {
    if (!_collecting) return;
    if (Engine::SceneObject* target = _collectTarget.Get()) {
        // Read anew each frame, so the flight follows a moving target.
        MoveToward(target->GetTransform().Position() + _offset);
        return;
    }
    if (!_hasCollectPosition) {
        // The target object is gone and there is no point to fly to.
        Arrive();
        return;
    }
    _currentTargetPosition = _collectPosition;
    // With a camera the stored position is a screen point, converted each frame so that the
    // destination stays under the UI spot while the camera moves. Without one it is used as a
    // world position.
    if (Engine::Camera* camera = _camera.Get()) _currentTargetPosition = camera->ScreenToWorldPoint(_collectPosition);
    Engine::Log::Info(Engine::Format("_currentTargetPosition ={0} _collectPosition = {1}", PointText(_currentTargetPosition),
                                     PointText(_collectPosition)));
    MoveToward(_currentTargetPosition);
}

void DropItem::Arrive() {
    _collecting = false;
    _collectTarget.Reset();
    _hasTarget = false;
    _camera.Reset();
    _collectPosition = {};
    _hasCollectPosition = false;
    // Moved to a local before the call, because the callback may disable this object, and
    // OnDisable clears the member while the function is still running.
    Callback callback = std::move(_collectCallback);
    _collectCallback = nullptr;
    if (callback) callback();
    Engine::TweenEngine::Kill(&GetTransform());
    if (auto* pooled = GetComponent<BasePoolObject>())
        pooled->OnObjectReset();
    else
        Engine::Log::Warning("DropItem: `" + GetSceneObject().Name() + "` has no PoolObject to go back to");
}

void DropItem::OnDisable() {
    // A pooled pickup comes back idle.
    CancelFlight();
    _collectCallback = nullptr;
}

}  // namespace Scorvale::Utilities
