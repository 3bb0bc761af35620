#pragma once
// Test facility (--autoplay): plays the player's side by itself through the pointer, as a finger
// would. Before each frame it releases the press it made the frame before; otherwise it presses
// the first marked screen button that is pressable (Engine::AutoplayButton, by priority, once it
// has stayed pressable for its delay, passing over upgrade offers while another marked button is
// pressable); otherwise, when the player's launcher holds a ball, it taps at the screen x that
// turns the launcher to a chosen angle.
//
// It plays to lose every second level from the third on (the 3rd, 5th, 7th, ...): there it shoots
// past the blocks into the punch basket, so each of its turns deals the least damage there is and
// the opponent wins; on the others it aims as the opponent's targeting does, to win. (The first
// two levels' opponents are the easy hand-made ones, which even such shots beat.) A run therefore
// passes through the screens of won and lost levels; the driver keeps, per level, the screens it
// saw. The game-over screen's default button is Skip, so the level after a lost one is a new one.
// Once a run, from the first lobby, it opens the settings popup and closes it again.
//
// Everything it reads runs on the virtual clock and the seeded random source, so a self-playing
// run replays exactly under the same seed.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace Engine {
class AutoplayButton;
class Runtime;
}  // namespace Engine

namespace Scorvale {
class GameManager;
class ShootAim;
class ShootMaster;
}  // namespace Scorvale

namespace Scorvale::App {

class AutoplayDriver {
public:
    // Unscaled seconds a loaded ball waits before the tap that shoots it.
    static constexpr float AIM_PAUSE = 0.6f;
    // Unscaled seconds the lobby's settings button and the popup's close button stay up before
    // the one visit of the settings presses them.
    static constexpr float SETTINGS_DELAY = 1.0f;

    // One level as the driver went through it, from its prepare step to the next one.
    struct Level {
        int number = 0;     // 1 for the run's first level, counting restarts and skips as new levels
        bool throws = false;  // played to lose
        std::vector<std::string> screens;  // each screen seen while the level ran, in order of first showing
    };

    // Whether the run's level `number` (from 1) is played to lose.
    [[nodiscard]] static bool Throws(int number) { return number >= 3 && number % 2 == 1; }

    // Queues this frame's pointer events; call before each Tick.
    void BeforeFrame(Engine::Runtime& runtime);

    // The levels so far, the one in progress last.
    [[nodiscard]] const std::vector<Level>& Levels() const { return _levels; }

    // The screen x (pixels) that the player's aim turns into a launcher angle of zDegrees.
    [[nodiscard]] static float ScreenXForAngle(float zDegrees, float maxAngle, int screenWidth);

private:
    void FollowLevel();
    void NoteScreens();
    void VisitSettings();
    bool PressButton(double now);
    bool Shoot(double now);
    [[nodiscard]] bool LobbyAway(const ShootAim& aim) const;
    [[nodiscard]] float AimToLose(const ShootMaster& master) const;
    void Tap(Engine::Vector2 point);

    std::optional<Engine::Vector2> _release;  // a press made last frame, released this frame
    Engine::Handle<Engine::AutoplayButton> _waitingButton;
    double _waitingSince = 0;
    std::optional<double> _ballSince;
    Engine::Handle<GameManager> _hub;
    bool _levelEnded = false;
    std::vector<Level> _levels;
    std::vector<std::string> _shownNow;  // the screens shown in the last frame
    Engine::Handle<Engine::AutoplayButton> _openMarker, _closeMarker;
    bool _settingsVisited = false;
};

}  // namespace Scorvale::App
