#pragma once
// The start-up object on the start scene: it boots the program and drives the framework's tick.
// The engine creates it before every other component of the start scene (execution order
// Engine::BootstrapperExecutionOrder). Its creation builds the injection container (the
// bootstrapper base) and runs Configure: the scene's services are registered in the order of
// GameServices::Slots(), the logger is set, "<b>Game Template</b> v1.3.2" is logged, the frame
// rate is fixed at 60, the UI root's inactive children are switched on, and the Menu scenario is
// added to the framework engine with the screen controllers of ControllerOrder(). On its first
// frame it follows the configuration update and starts the game; afterwards it ticks
// Hoxmire::HoxEngine every frame (Execute) and every physics step (ExecuteFixed).
//
// What the start-up reaches that this build lacks is skipped with a warning naming it; a
// required service the start scene does not hold is an error line, and the start goes on.
#include <vector>

#include "framework/inject/HoxAbstractBootstrapper.h"
#include "framework/debug/VerbosityNames.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Kestrune {

class IGameConfig;
class Menu;

class Game : public Hoxmire::HoxAbstractBootstrapper {
public:
    // Copied into the logger at start-up.
    Hoxmire::Verbosity verbosity = Hoxmire::Verbosity::Verbose;
    bool stripHtmlTags = false;

    static void DescribeFields(Engine::FieldTable<Game>& t) {
        t.Field("verbosity", &Game::verbosity).Field("stripHtmlTags", &Game::stripHtmlTags);
    }

    [[nodiscard]] int ExecutionOrder() const override { return Engine::BootstrapperExecutionOrder; }

    void Configure(Hoxmire::IInjectContainer& container) override;
    void Initialize();
    void InitializeSystems();
    void InitializeUI();

    // The screen controllers Menu creates, in creation order.
    static const std::vector<const char*>& ControllerOrder();

    [[nodiscard]] Hoxmire::IInjectContainer* InjectContainer() const { return _injectContainer; }
    // The services found at start-up; null when absent (or destroyed since).
    [[nodiscard]] Engine::Component* Canvas() const { return _canvas.Get(); }
    [[nodiscard]] Engine::Component* UiRoot() const { return _uiRoot.Get(); }
    [[nodiscard]] Engine::Component* UiCamera() const { return _uiCamera.Get(); }
    [[nodiscard]] Engine::Component* LevelManager() const { return _levelManager.Get(); }
    [[nodiscard]] Engine::Component* GameManager() const { return _gameManager.Get(); }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void RegisterServices(Hoxmire::IInjectContainer& container);
    void SubscribeToConfig();
    void StartGame();
    void UpdateConfigHandler();

    Hoxmire::IInjectContainer* _injectContainer = nullptr;
    Engine::Handle<Engine::Component> _canvas;
    Engine::Handle<Engine::Component> _uiRoot;
    Engine::Handle<Engine::Component> _uiCamera;
    Engine::Handle<Engine::Component> _levelManager;
    Engine::Handle<Engine::Component> _gameManager;
    IGameConfig* _config = nullptr;
    // Set when the configuration component is an engine object: tells whether it still exists.
    Engine::Handle<Engine::EngineObject> _configObject;
    Engine::SubscriptionId _configSubscription = 0;
};

}  // namespace Kestrune
