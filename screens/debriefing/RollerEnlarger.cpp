/*
 * Swings a needle between two angles and turns its position into a reward factor. _animationTime
 * runs between 0 and 1 and back, the curve shapes it into an angle, and GetFactor looks that angle
 * up in the segment list.
 */
#include "screens/debriefing/RollerEnlarger.h"

#include <algorithm>
#include <cmath>

#include "framework/math/HoxAngle.h"
#include "platform/core/Time.h"

namespace Scorvale::Screens {

float RollerEnlarger::Angle() const {
    return Hoxmire::HoxAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_animationTime));
}

void RollerEnlarger::PlaceNeedle() {
    if (Engine::SceneObject* p = pivot.Get()) p->GetTransform().SetLocalEulerAngles({0, 0, Angle()});
}

void RollerEnlarger::Reset() {
    _animationTime = 0.5f;
    PlaceNeedle();
}

void RollerEnlarger::Animate(bool animate) {
    if (animate == _isAnimate) return;
    _isAnimate = animate;
    // Each new swing starts with the sweep upwards.
    if (animate) _rising = true;
}

void RollerEnlarger::Update() {
    if (!_isAnimate) return;
    PlaceNeedle();
    const float step = animationSpeed * Engine::Time::DeltaTime();
    if (_rising) {
        // Clamping makes the time land exactly on the end, where the direction flips.
        _animationTime = std::min(_animationTime + step, 1.0f);
        if (_animationTime >= 1) _rising = false;
    } else {
        _animationTime = std::max(_animationTime - step, 0.0f);
        if (_animationTime <= 0) _rising = true;
    }
}

float RollerEnlarger::GetFactor() const {
    if (factors.empty()) return 1;
    // Shifts the range to start at 0 when lowerAngle is negative: with -90 and segments of length
    // 60, a needle at 0 gives 90 and hits the second. On a shared border the earlier segment wins;
    // past the last one the factor is 1.
    const float a = Angle() + std::abs(lowerAngle);
    float start = 0;
    for (const FactorItem& f : factors) {
        if (start <= a && a <= start + f.length) return f.coef;
        start += f.length;
    }
    return 1;
}

void RollerEnlarger::SetValue(const std::string& text) {
    if (lblValue) lblValue->SetText(text);
}

}  // namespace Scorvale::Screens
