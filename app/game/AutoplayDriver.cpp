#include "app/game/AutoplayDriver.h"

#include <cmath>

#include "gameplay/flow/GameManager.h"
#include "gameplay/shooter/ShootAI.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/autoplay/AutoplayButton.h"

namespace Scorvale::App {

float AutoplayDriver::ScreenXForAngle(float zDegrees, float maxAngle, int screenWidth) {
    // Euler angles come in [0, 360): bring them to (-180, 180] first.
    float z = std::fmod(zDegrees, 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    float p = maxAngle > 0 ? z / maxAngle : 0;
    p = p < -1 ? -1 : (p > 1 ? 1 : p);
    // The inverse of ShootAim::GetMousePercent: x = h (1 + p), h half the width in whole pixels.
    const float h = static_cast<float>(screenWidth / 2);
    return h * (1 + p);
}

void AutoplayDriver::Tap(Engine::Vector2 point) {
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, point});
    _release = point;
}

void AutoplayDriver::BeforeFrame(Engine::Runtime& runtime) {
    if (_release) {
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, *_release});
        _release.reset();
        return;
    }
    const double now = runtime.GetTime().unscaledTime;
    if (PressButton(now)) return;
    Shoot(now);
}

bool AutoplayDriver::PressButton(double now) {
    for (Engine::AutoplayButton* button : Engine::AutoplayButton::Candidates()) {
        const auto point = button->PressPoint();
        if (!point) continue;
        if (_waitingButton.Get() != button) {
            _waitingButton = Engine::Handle<Engine::AutoplayButton>(button);
            _waitingSince = now;
        }
        if (now - _waitingSince >= static_cast<double>(button->delay)) {
            _waitingButton.Reset();
            Tap(*point);
        }
        return true;
    }
    _waitingButton.Reset();
    return false;
}

bool AutoplayDriver::Shoot(double now) {
    ShootAim* aim = Engine::FindObjectOfType<ShootAim>();
    const GameManager* game = Engine::FindObjectOfType<GameManager>();
    if (!aim || !aim->LoadedBall() || (game && game->GameOver())) {
        _ballSince.reset();
        return false;
    }
    if (!_ballSince) _ballSince = now;
    if (now - *_ballSince < AIM_PAUSE) return true;
    _ballSince.reset();
    const ShootAI* ai = aim->GetComponent<ShootAI>();
    const ShootMaster* master = aim->GetComponent<ShootMaster>();
    const float z = ai ? ai->ChooseTargetRotation().EulerAngles().z : 0.0f;
    const float x = ScreenXForAngle(z, master ? master->maxAngle : 60.0f, Engine::Screen::Width());
    Tap({x, static_cast<float>(Engine::Screen::Height()) * 0.5f});
    return true;
}

}  // namespace Scorvale::App
