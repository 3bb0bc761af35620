#include "app/game/AutoplayDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/HoxEngine.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootAI.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/text/Log.h"
#include "platform/ui/autoplay/AutoplayButton.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/common/UpgradeButton.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/game_over/GameOverController.h"
#include "screens/in_game/InGameController.h"
#include "screens/leveling/LevelingController.h"
#include "screens/lobby/LobbyController.h"
#include "screens/matchmaking/MatchMakingController.h"
#include "screens/settings/SettingsController.h"
#include "screens/settings/SettingsView.h"
#include "screens/lobby/LobbyView.h"
#include "template/Menu.h"

namespace Scorvale::App {

namespace {

template <class C>
bool Shown(Kestrune::Menu& menu) {
    const C* controller = menu.GetController<C>();
    const auto* view = controller ? controller->View() : nullptr;
    return view && view->GetSceneObject().ActiveInHierarchy();
}

// The screens a level can pass through, by the names --show knows them by ("hud" for the duel's).
std::vector<std::string> ShownScreens() {
    using namespace Scorvale::Screens;
    std::vector<std::string> shown;
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    if (!menu) return shown;
    const std::pair<const char*, bool (*)(Kestrune::Menu&)> screens[] = {
        {"leveling", &Shown<LevelingController>},
        {"matchmaking", &Shown<MatchMakingController>},
        {"lobby", &Shown<LobbyController>},
        {"hud", &Shown<InGameController>},
        {"reward", &Shown<DebriefingController>},
        {"battle-complete", &Shown<BattleCompleteController>},
        {"game-over", &Shown<GameOverController>},
        {"settings", &Shown<SettingsController>},
    };
    for (const auto& [name, shownNow] : screens)
        if (shownNow(*menu)) shown.emplace_back(name);
    return shown;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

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
    FollowLevel();
    NoteScreens();
    VisitSettings();
    if (_release) {
        Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, *_release});
        _release.reset();
        return;
    }
    const double now = runtime.GetTime().unscaledTime;
    if (PressButton(now)) return;
    Shoot(now);
}

// A level runs from its prepare step (which clears the hub's game-over flag) until the next one.
void AutoplayDriver::FollowLevel() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (_hub.Get() != hub) _hub = Engine::Handle<GameManager>(hub);
    if (_levels.empty() || (_levelEnded && !hub->GameOver())) {
        if (!_levels.empty()) {
            const Level& done = _levels.back();
            Engine::Log::Info("autoplay: level " + std::to_string(done.number) + (done.throws ? " (played to lose)" : "") +
                              " went through " + Joined(done.screens));
        }
        const int number = static_cast<int>(_levels.size()) + 1;
        _levels.push_back({number, Throws(number), {}});
        _levelEnded = false;
    }
    if (hub->GameOver()) _levelEnded = true;
}

// A screen counts for the level when it opens during it or is up while the level is played (the
// HUD stays up from one won level into the next); one still closing from the level before does not.
void AutoplayDriver::NoteScreens() {
    std::vector<std::string> shown = ShownScreens();
    const GameManager* hub = _hub.Get();
    const bool playing = hub && hub->LevelStarted();
    if (!_levels.empty())
        for (const auto& name : shown) {
            const bool before = std::find(_shownNow.begin(), _shownNow.end(), name) != _shownNow.end();
            auto& seen = _levels.back().screens;
            if ((playing || !before) && std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
        }
    _shownNow = std::move(shown);
}

// Once a run, the lobby's settings button opens the settings popup and its close button shuts it
// again (the close reopens the lobby): markers the driver puts on for that visit only, since a
// self-playing run would otherwise open the settings over and over.
void AutoplayDriver::VisitSettings() {
    if (_settingsVisited) return;
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    if (!menu) return;
    auto* lobby = menu->GetController<Screens::LobbyController>();
    auto* settings = menu->GetController<Screens::SettingsController>();
    const Screens::LobbyView* lobbyView = lobby ? lobby->View() : nullptr;
    const Screens::SettingsView* settingsView = settings ? settings->View() : nullptr;
    if (!lobbyView || !settingsView || !lobbyView->btnSettings || !settingsView->btnClose) return;
    const bool open = settingsView->GetSceneObject().ActiveInHierarchy();
    if (!_openMarker && !_closeMarker && lobby->isVisible()) {
        _openMarker = Engine::Handle<Engine::AutoplayButton>(&Engine::AutoplayButton::Mark(lobbyView->btnSettings->GetSceneObject(), 1));
        _closeMarker = Engine::Handle<Engine::AutoplayButton>(&Engine::AutoplayButton::Mark(settingsView->btnClose->GetSceneObject(), 10));
        _openMarker->delay = _closeMarker->delay = SETTINGS_DELAY;
    }
    if (open && _openMarker) Engine::Destroy(_openMarker.Get());
    if (!open && _closeMarker && !_openMarker) {
        Engine::Destroy(_closeMarker.Get());
        _settingsVisited = true;
    }
}

bool AutoplayDriver::PressButton(double now) {
    std::vector<std::pair<Engine::AutoplayButton*, Engine::Vector2>> pressable;
    for (Engine::AutoplayButton* button : Engine::AutoplayButton::Candidates())
        if (const auto point = button->PressPoint()) pressable.emplace_back(button, *point);
    // An upgrade is bought only when the screen offers no other way on (the leveling screen's
    // first showing hides Fight until one is bought): each purchase raises the opponent's
    // difficulty by more than it strengthens the player.
    if (pressable.size() > 1)
        std::stable_partition(pressable.begin(), pressable.end(),
                              [](const auto& p) { return !p.first->template GetComponentInParent<Screens::UpgradeButton>(); });
    for (const auto& [button, point] : pressable) {
        if (_waitingButton.Get() != button) {
            _waitingButton = Engine::Handle<Engine::AutoplayButton>(button);
            _waitingSince = now;
        }
        if (now - _waitingSince >= static_cast<double>(button->delay)) {
            _waitingButton.Reset();
            Tap(point);
        }
        return true;
    }
    _waitingButton.Reset();
    return false;
}

namespace {

// The field as the thrown shot sees it (every layout shares it): the inner faces of its side
// walls, the height of its baskets, the middle basket's half width (it turns a catch into a punch
// and a kick) and the ball's radius.
constexpr float WALL_X = 3.0f;
constexpr float BASKET_Y = -4.55f;
constexpr float MIDDLE_BASKET_HALF_WIDTH = 1.1f;
constexpr float BALL_RADIUS = 0.08f;
constexpr float FLIGHT_STEP = 0.02f;
constexpr float FLIGHT_SECONDS = 3;

struct Flight {
    float clearance = std::numeric_limits<float>::max();  // nearest approach to a living block
    float landingX = 0;
    // The worth to a shooter of the first block the flight runs into (1 + its targeting
    // priority: a duplicator or a laser is worth most), 0 when it runs into none.
    int firstHitWorth = 0;
};

// The flight of a ball shot from `from` with `velocity`, under gravity alone and mirrored at the
// walls, sampled until it reaches the baskets: how near it comes to any living block's box.
Flight Fly(Engine::Vector3 from, Engine::Vector3 velocity, const std::vector<Engine::Handle<BlockMaster>>& blocks) {
    const Engine::Vector3 g = Engine::Physics::Gravity();
    Flight flight;
    for (float t = 0; t < FLIGHT_SECONDS; t += FLIGHT_STEP) {
        float x = from.x + velocity.x * t + 0.5f * g.x * t * t;
        const float y = from.y + velocity.y * t + 0.5f * g.y * t * t;
        // Mirror the free flight back into the field at each wall.
        const float span = 4 * WALL_X;
        x = std::fmod(x + WALL_X, span);
        if (x < 0) x += span;
        x = x > 2 * WALL_X ? 3 * WALL_X - x : x - WALL_X;
        flight.landingX = x;
        if (y < BASKET_Y) break;
        for (const auto& block : blocks) {
            if (!block || !block->data) continue;
            const Engine::Vector3 c = block->GetTransform().Position();
            const Engine::Vector3 half = block->GetTransform().LossyScale() * 0.5f;
            const float dx = std::max(std::fabs(x - c.x) - half.x, 0.0f);
            const float dy = std::max(std::fabs(y - c.y) - half.y, 0.0f);
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < BALL_RADIUS && flight.firstHitWorth == 0) flight.firstHitWorth = 1 + block->data->aiPriority;
            flight.clearance = std::min(flight.clearance, distance);
        }
    }
    return flight;
}

}  // namespace

// The launcher angle (degrees, 0 straight down, positive towards +x) of the shot that scores as
// little as the field allows: it lands beside the middle basket, and keeps as far from every
// living block as it can or, where every flight runs into one, runs into the least worth.
float AutoplayDriver::AimToLose(const ShootMaster& master) const {
    const GameManager* hub = _hub.Get();
    const LevelManagerMaster* round = hub ? hub->levelManager.Get() : nullptr;
    if (!round) return -master.maxAngle;
    const Engine::SceneObject* fire = master.firePoint.Get();
    const Engine::Vector3 from = fire ? fire->GetTransform().Position() : master.GetTransform().Position();
    constexpr int STEPS = 48;
    float best = -master.maxAngle;
    float bestValue = -std::numeric_limits<float>::max();
    for (int i = 0; i <= STEPS; ++i) {
        const float z = master.maxAngle * (2 * static_cast<float>(i) / STEPS - 1);
        const float r = z * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 velocity = Engine::Vector3{Engine::Mathf::Sin(r), -Engine::Mathf::Cos(r), 0} * master.shootPower;
        const Flight flight = Fly(from, velocity, round->Blocks());
        const float value = flight.clearance - 10.0f * static_cast<float>(flight.firstHitWorth) -
                            (std::fabs(flight.landingX) < MIDDLE_BASKET_HALF_WIDTH ? 100.0f : 0.0f);
        if (value > bestValue) {
            bestValue = value;
            best = z;
        }
    }
    return best;
}

// On a run's first level the lobby's first touch starts the level, and its tutorial swing waits
// for that touch. While the lobby is handed over to the settings (from the press on its settings
// button until their close has brought it back) a tap would reach the shooter alone, through the
// popup still fading in, and the lobby would come back over a running level: wait for it.
bool AutoplayDriver::LobbyAway(const ShootAim& aim) const {
    if (!aim.TutorialPending()) return false;
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    const auto* lobby = menu ? menu->GetController<Screens::LobbyController>() : nullptr;
    const auto* settings = menu ? menu->GetController<Screens::SettingsController>() : nullptr;
    const Screens::SettingsView* popup = settings ? settings->View() : nullptr;
    const bool settingsUp = popup && popup->GetSceneObject().ActiveInHierarchy();
    return lobby && (!lobby->isVisible() || settingsUp);
}

bool AutoplayDriver::Shoot(double now) {
    ShootAim* aim = Engine::FindObjectOfType<ShootAim>();
    const GameManager* game = _hub.Get();
    if (!aim || !aim->LoadedBall() || (game && game->GameOver()) || LobbyAway(*aim)) {
        _ballSince.reset();
        return false;
    }
    if (!_ballSince) _ballSince = now;
    if (now - *_ballSince < AIM_PAUSE) return true;
    _ballSince.reset();
    const ShootAI* ai = aim->GetComponent<ShootAI>();
    const ShootMaster* master = aim->GetComponent<ShootMaster>();
    const float maxAngle = master ? master->maxAngle : 60.0f;
    const bool throws = !_levels.empty() && _levels.back().throws;
    float z = 0;
    if (throws && master) z = AimToLose(*master);
    else if (ai) z = ai->ChooseTargetRotation().EulerAngles().z;
    const float x = ScreenXForAngle(z, maxAngle, Engine::Screen::Width());
    Tap({x, static_cast<float>(Engine::Screen::Height()) * 0.5f});
    return true;
}

}  // namespace Scorvale::App
