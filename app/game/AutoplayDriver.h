#pragma once
// Test facility (--autoplay): plays the player's side by itself through the pointer, as a finger
// would. Before each frame it releases the press it made the frame before; otherwise it presses
// the first marked screen button that is pressable (Engine::AutoplayButton, by priority, once it
// has stayed pressable for its delay); otherwise, when the player's launcher holds a ball, it taps
// at the screen x that turns the launcher to a target chosen as the opponent's targeting does.
// Everything it reads runs on the virtual clock and the seeded random source, so a self-playing
// run replays exactly under the same seed.
#include <optional>

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace Engine {
class AutoplayButton;
class Runtime;
}  // namespace Engine

namespace Scorvale::App {

class AutoplayDriver {
public:
    // Unscaled seconds a loaded ball waits before the tap that shoots it.
    static constexpr float AIM_PAUSE = 0.6f;

    // Queues this frame's pointer events; call before each Tick.
    void BeforeFrame(Engine::Runtime& runtime);

    // The screen x (pixels) that the player's aim turns into a launcher angle of zDegrees.
    [[nodiscard]] static float ScreenXForAngle(float zDegrees, float maxAngle, int screenWidth);

private:
    bool PressButton(double now);
    bool Shoot(double now);
    void Tap(Engine::Vector2 point);

    std::optional<Engine::Vector2> _release;  // a press made last frame, released this frame
    Engine::Handle<Engine::AutoplayButton> _waitingButton;
    double _waitingSince = 0;
    std::optional<double> _ballSince;
};

}  // namespace Scorvale::App
