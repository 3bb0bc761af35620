/*
 * Moves two looping hint animations forward by the frame time in Update. The drag hint steers its
 * hand towards _currentPoint and picks the next way point on arrival, while the tap hint counts
 * _time within one of three steps. Both keep their whole state in their own fields and need no
 * call from outside to go on.
 */
#include "screens/lobby/TutorialHints.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace Scorvale::Screens {

namespace {
Engine::Vector3 Blend(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

// A bad index or a lost way point yields the local origin, so Awake may ask for point 0 of an
// empty list.
Engine::Vector3 TutorialDragToMove::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(wayPoints.size())) return {};
    const Engine::SceneObject* point = wayPoints[static_cast<std::size_t>(index)].Get();
    return point ? point->GetTransform().LocalPosition() : Engine::Vector3{};
}

void TutorialDragToMove::Awake() {
    UIElement::Awake();
    _index = 0;
    _currentPoint = PointAt(0);
}

void TutorialDragToMove::Update() {
    Engine::SceneObject* hand = handPivot.Get();
    // An empty list would make the modulo below divide by zero, and mass is a divisor too.
    if (!hand || wayPoints.empty() || mass == 0) return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = hand->GetTransform();
    const Engine::Vector3 d = _currentPoint - t.LocalPosition();
    const float length = d.Magnitude();
    // A hand lying on its target has no direction; the threshold avoids dividing by a length near
    // zero.
    const Engine::Vector3 direction = length > 0.00001f ? d / length : Engine::Vector3{};
    _desiredVelocity = direction * maxVelocity;
    for (int i = 0; i < 3; ++i) {
        _steering[i] = std::min(maxForce, _desiredVelocity[i] - _velocity[i]) / mass;
        _velocity[i] = std::min(maxSpeed, _velocity[i] + _steering[i] * dt);
    }
    t.SetLocalPosition(t.LocalPosition() + _velocity * dt);
    // Tested after the move. The index wraps, so with three points 2 is followed by 0, and the
    // velocity carries over to the next leg.
    if ((_currentPoint - t.LocalPosition()).Magnitude() <= arriveDistance) {
        _index = (_index + 1) % static_cast<int>(wayPoints.size());
        _currentPoint = PointAt(_index);
    }
}

// With the default 0.4 second rotation a full cycle takes 0.4 + 0.4 + 0.5 = 1.3 seconds. Steps
// advance even without a hand.
void TutorialTapToPlay::Update() {
    if (rotationDuration <= 0) return;
    const float dt = Engine::Time::DeltaTime();
    _time += dt;
    Engine::SceneObject* hand = handPivot.Get();
    if (_step == 0) {
        const float a = rotationCurve.Evaluate(_time / rotationDuration);
        if (hand) hand->GetTransform().SetLocalEulerAngles(Blend(fromRotation, toRotation, a));
    } else if (_step == 1) {
        const float a = rotationCurve.Evaluate(_time / rotationDuration);
        if (hand) hand->GetTransform().SetLocalEulerAngles(Blend(toRotation, fromRotation, a));
        if (Engine::UISprite* wave = handWave.Get()) {
            // The ring grows as it fades: at a = 0.5 the default scale is 0.85 and the alpha 0.5.
            wave->GetTransform().SetLocalScale(fromScale + (toScale - fromScale) * a);
            wave->SetAlpha(1 - a);
        }
    }
    const float length = _step == 2 ? PAUSE : rotationDuration;
    if (_time >= length) {
        _time = 0;
        _step = (_step + 1) % 3;
    }
}

}  // namespace Scorvale::Screens
