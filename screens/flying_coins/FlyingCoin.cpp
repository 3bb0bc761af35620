/*
 * Moves one coin through Delay, Spawn, Wait, Fly and Finish, driven entirely by the dt passed to
 * UpdateLogic, except for the fade, which is a tween. Spawn draws all random values up front and
 * resets the timers, so a pooled coin can be used again. Finish does nothing here: the owner has
 * to notice it and call Free.
 */
#include "screens/flying_coins/FlyingCoin.h"

#include <cmath>

#include "framework/math/HoxMath.h"
#include "framework/math/HoxRandom.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float FADE_IN = 0.25f;
constexpr float DEG2RAD = 3.14159265f / 180;
}  // namespace

void FlyingCoin::Awake() {
    UIElement::Awake();
    Free();
}

void FlyingCoin::Free() {
    // Stops the fade so that it cannot go on changing the alpha of a coin already back in the
    // pool.
    _fade.Kill();
    GetSceneObject().SetActive(false);
    _isFree = true;
}

void FlyingCoin::Spawn(Engine::Vector3 start, Engine::Vector3 target) {
    GetSceneObject().SetActive(true);
    _initialPos = start;
    _targetPlace = target;
    GetTransform().SetLocalPosition(start);
    const float scale = Hoxmire::HoxRandom::Range(randomScale.x, randomScale.y);
    GetTransform().SetLocalScale({scale, scale, scale});
    _isFree = false;
    // With the defaults this gives 0.15 ± 0.1, a delay between 0.05 and 0.25 s, which staggers
    // coins spawned together.
    _delay = spawnDelay + Hoxmire::HoxRandom::Range(-spawnRandomness, spawnRandomness);
    const float angle = Hoxmire::HoxRandom::Range(0.0f, spawnAngle) * DEG2RAD;
    const float distance = Hoxmire::HoxRandom::Range(spawnDistance.x, spawnDistance.y);
    // An angle of 90 degrees and a distance of 20 from (100, 50) give the resting point (100, 70).
    _waitPlace = {start.x + std::cos(angle) * distance, start.y + std::sin(angle) * distance, 0};
    _waitTime = waitTime + Hoxmire::HoxRandom::Range(-waitTimeRandomness, waitTimeRandomness);
    _state = _prevState = State::Delay;
    _fade.Kill();
    if (Engine::UIWidget* widget = Widget()) widget->SetAlpha(0);
    _spawnTime = _flyTime = 0;
}

void FlyingCoin::Place(Engine::Vector3 from, Engine::Vector3 to, float progress) {
    GetTransform().SetLocalPosition({Hoxmire::HoxMath::Lerp(from.x, to.x, progress),
                                     Hoxmire::HoxMath::Lerp(from.y, to.y, progress), 0});
}

void FlyingCoin::UpdateLogic(float dt) {
    // At most one state change happens per call, so a caller checking after each step sees every
    // state, even with zero durations.
    switch (_state) {
        case State::Delay:
            _delay -= dt;
            if (_delay <= 0) {
                _state = State::Spawn;
                if (Engine::UIWidget* widget = Widget())
                    _fade = UIWidgetExtension::DoAlpha(*widget, 1, FADE_IN).SetEase(Engine::Ease::OutSine);
            }
            break;
        case State::Spawn:
            _spawnTime += dt;
            // A zero duration counts as complete, which avoids dividing by zero. The coin is
            // placed before the time check, so the last step evaluates the curve slightly past 1.
            Place(_initialPos, _waitPlace, spawnCurve.Evaluate(spawnDuration > 0 ? _spawnTime / spawnDuration : 1));
            if (_spawnTime > spawnDuration) _state = State::Wait;
            break;
        case State::Wait:
            _waitTime -= dt;
            if (_waitTime <= 0) _state = State::Fly;
            break;
        case State::Fly:
            _flyTime += dt;
            Place(_waitPlace, _targetPlace, flyCurve.Evaluate(flyingDuration > 0 ? _flyTime / flyingDuration : 1));
            if (_flyTime > flyingDuration) _state = State::Finish;
            break;
        case State::Finish:
            break;
    }
}

}  // namespace Scorvale::Screens
