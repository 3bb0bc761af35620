/*
 * Boots the game and then ticks the framework. Configure collects the scene's services and calls
 * Initialize, which sets up logging and the frame rate, wakes the UI and creates the screens.
 * Start comes later: it subscribes to the configuration update and fires the game start on the
 * component kept from the GameManager slot. The hooks in GameServices supply what this code does
 * not define, so each is tested before use and a gap is logged or passed over instead of stopping
 * the start.
 */
#include "template/Game.h"

#include <exception>
#include <string>

#include "framework/debug/HoxDebug.h"
#include "framework/core/HoxEngine.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "template/GameServices.h"
#include "template/GameTemplate.h"
#include "template/IGameConfig.h"
#include "template/Menu.h"

namespace Kestrune {

namespace {
constexpr const char* SENDER = "[Game]";
constexpr int TARGET_FRAME_RATE = 60;
}  // namespace

const std::vector<const char*>& Game::ControllerOrder() {
    static const std::vector<const char*> order = {
        "TransitionController", "FlyingCoinsController",  "LobbyController",          "InGameController",
        "DebriefingController", "GameOverController",     "TouchStickController",     "PopupNotifyController",
        "LeadboardController",  "FlyingLabelsController", "HealthBarController",      "SettingsController",
        "RateUsController",     "LevelingController",     "BattleCompleteController", "MatchMakingController",
    };
    return order;
}

void Game::Configure(Hoxmire::IInjectContainer& container) {
    _injectContainer = &container;
    // Registered before the slots are walked, so the container already knows this object when the
    // finders run.
    container.RegisterSingleton<Game>(this);
    // Must precede Initialize, which reads the UiRoot handle filled here; in the other order the
    // inactive children would stay off.
    RegisterServices(container);
    Initialize();
}

void Game::RegisterServices(Hoxmire::IInjectContainer& container) {
    for (const GameServices::Slot& slot : GameServices::Slots()) {
        const GameServices::Finder* finder = GameServices::FindFinder(slot.name);
        if (!finder) {
            Hoxmire::HoxDebug::Warning(std::string(slot.name) + " is not available in this build: skipped", SENDER);
            continue;
        }
        Engine::Component* found = nullptr;
        try {
            // The finder does the registering itself; the returned component only serves the check
            // and the handles below.
            found = (*finder)(*this, container);
        } catch (const std::exception& error) {
            // One broken service must not keep the rest of the game from starting.
            Hoxmire::HoxDebug::Error(std::string(slot.name) + " could not be registered: " + error.what(), SENDER);
            continue;
        }
        // Null is an error for Required slots alone. An Optional slot may find nothing, and a
        // Created slot such as SharedData can return null even though its type was registered.
        if (!found && slot.kind == GameServices::SlotKind::Required) {
            Hoxmire::HoxDebug::Error("The start scene has no " + std::string(slot.name) + ": not registered", SENDER);
            continue;
        }
        // Five slots are also kept as handles for the accessors; the others, such as SoundManager,
        // are left to their finders. A new accessor needs its own branch here.
        const std::string_view name = slot.name;
        if (name == "UiRoot")
            _uiRoot = found;
        else if (name == "Canvas")
            _canvas = found;
        else if (name == "UiCamera")
            _uiCamera = found;
        else if (name == "LevelManager")
            _levelManager = found;
        else if (name == "GameManager")
            _gameManager = found;
    }
}

void Game::Initialize() {
    // The logger is set first, so that the banner below already follows the chosen verbosity and
    // tag stripping.
    Hoxmire::HoxDebug::SetLogVerbosity(verbosity);
    Hoxmire::HoxDebug::SetStripHtmlTags(stripHtmlTags);
    Hoxmire::HoxDebug::Verbose(Engine::Format("<b>{0}</b> v{1}", GameTemplate::Name, GameTemplate::Version));
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    if (Engine::Component* root = UiRoot()) {
        // Direct children only; collected first because switching one on runs its callbacks.
        std::vector<Engine::Handle<Engine::SceneObject>> inactive;
        Engine::Transform& transform = root->GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Engine::SceneObject& child = transform.GetChild(i)->GetSceneObject();
            if (!child.ActiveSelf()) inactive.emplace_back(&child);
        }
        // The handle is tested again because the callbacks of a child switched on earlier may have
        // destroyed this one.
        for (const auto& child : inactive)
            if (child) child->SetActive(true);
    }
    // InitializeUI looks up the Menu that InitializeSystems adds, so swapping these two would
    // leave no screens created.
    InitializeSystems();
    InitializeUI();
}

void Game::InitializeSystems() { Hoxmire::HoxEngine::Add<Menu>(0); }

void Game::InitializeUI() {
    Menu* menu = Hoxmire::HoxEngine::Get<Menu>();
    if (!menu) return;
    for (const char* controller : ControllerOrder()) menu->Create(controller);
}

void Game::Start() {
    SubscribeToConfig();
    StartGame();
}

void Game::SubscribeToConfig() {
    const auto& locate = GameServices::ConfigLocatorCall();
    if (!locate) {
        Hoxmire::HoxDebug::Warning("RemoteConfig is not available in this build: its updates are not followed", SENDER);
        return;
    }
    _config = locate();
    if (!_config) {
        // Nothing raises the update in this game, so a missing component costs nothing but the
        // reaction; the start goes on.
        Hoxmire::HoxDebug::Error(
            "The start scene has no configuration component (RemoteConfig): its updates are not followed", SENDER);
        return;
    }
    // A configuration that is not an engine object leaves _configObject empty, which OnDestroy
    // reads as nothing to track.
    if (auto* object = dynamic_cast<Engine::EngineObject*>(_config)) _configObject = object;
    _configSubscription = _config->EventConfigUpdate().Subscribe([this] { UpdateConfigHandler(); });
}

void Game::StartGame() {
    const auto& start = GameServices::GameStartCall();
    if (!start) {
        Hoxmire::HoxDebug::Warning("The game start is not available in this build: skipped", SENDER);
        return;
    }
    Engine::Component* gameManager = GameManager();
    if (!gameManager) {
        Hoxmire::HoxDebug::Error("There is no GameManager to start the game with", SENDER);
        return;
    }
    start(*gameManager);
}

// Reacts to the first update only: the subscription is dropped before the values are read, and the
// id returns to 0 so that OnDestroy does not unsubscribe again.
void Game::UpdateConfigHandler() {
    if (_config) _config->EventConfigUpdate().Unsubscribe(_configSubscription);
    _configSubscription = 0;
    // Defaults for positions the configuration does not fill: {1, 20} means use a delay, of 20
    // seconds. An item "0/45" gives {0, 45}, so useDelay is false and delay is 45.
    std::vector<int> values = {1, 20};
    if (_config) _config->GetConfigAsInt("InterSetup", values);
    // Guarantees that both indexes below exist, even if the reader shortened the list; an added
    // position reads 0.
    values.resize(2, 0);
    const bool useDelay = values[0] > 0;
    const auto delay = static_cast<float>(values[1]);
    if (const auto& pacing = GameServices::InterstitialPacingCall()) pacing(useDelay, delay);
    Hoxmire::HoxDebug::Verbose(Engine::Format("IsUseDelay: {0}, Delay: {1} sec.", useDelay, delay),
                               "[InterstitialSettings]");
}

void Game::Update() { Hoxmire::HoxEngine::Execute(); }

void Game::FixedUpdate() { Hoxmire::HoxEngine::ExecuteFixed(); }

void Game::OnDestroy() {
    // True while the handle resolves, or when it never tracked an object. A handle that was set
    // but no longer resolves gives false, and the destroyed configuration is not touched.
    const bool configAlive = _configObject ? true : !_configObject.TokenPtr();
    if (_config && _configSubscription != 0 && configAlive)
        _config->EventConfigUpdate().Unsubscribe(_configSubscription);
    _configSubscription = 0;
    _config = nullptr;
}

}  // namespace Kestrune
