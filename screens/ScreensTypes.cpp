/*
 * Makes the screens' components and controllers known by name and ties the settings to the sound
 * manager. RegisterScreensTypes enters the component types in TypeRegistry, has the
 * ResizeScreenHandler looked up, adds the controllers to ControllerCatalog and then runs the two
 * link functions. Last, it hands SoundManager a listener that finds the settings controller
 * through the menu and subscribes the manager to its change event.
 */
#include "screens/ScreensTypes.h"

#include "audio/SoundManager.h"
#include "framework/core/HoxEngine.h"
#include "framework/entities/HoxEntity.h"
#include "platform/content/TypeRegistry.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/battle_complete/BattleCompleteView.h"
#include "screens/debriefing/DebriefingController.h"
#include "screens/effects/AnimatedText.h"
#include "screens/effects/RisingText.h"
#include "screens/effects/ButtonEffects.h"
#include "screens/effects/TweenComponents.h"
#include "screens/matchmaking/MatchMakingController.h"
#include "screens/matchmaking/MatchMakingView.h"
#include "screens/debriefing/DebriefingView.h"
#include "screens/debriefing/RollerEnlarger.h"
#include "screens/flying_coins/FlyingCoin.h"
#include "screens/game_over/GameOverController.h"
#include "screens/game_over/GameOverView.h"
#include "screens/leveling/LevelingController.h"
#include "screens/leveling/LevelingView.h"
#include "screens/lobby/LobbyController.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/TutorialHints.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "screens/flying_coins/FlyingCoinsView.h"
#include "screens/flying_labels/FlyingLabel.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "screens/flying_labels/FlyingLabelsView.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/common/ScreenLinks.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
#include "screens/common/UpgradeButton.h"
#include "screens/notify/PopupNotifyController.h"
#include "screens/rate_us/RateUsController.h"
#include "screens/settings/SettingsController.h"
#include "screens/settings/SettingsToggle.h"
#include "screens/settings/SettingsView.h"
#include "screens/in_game/ButtonsBar.h"
#include "screens/in_game/CashBar.h"
#include "screens/in_game/CrossChair.h"
#include "screens/in_game/InGameController.h"
#include "screens/in_game/InGameView.h"
#include "screens/leadboard/LeadboardController.h"
#include "screens/leadboard/LeadboardList.h"
#include "screens/leadboard/LeadboardRow.h"
#include "screens/leadboard/LeadboardView.h"
#include "screens/in_game/LevelProgress.h"
#include "screens/transition/PreloaderView.h"
#include "screens/transition/TransitionController.h"
#include "screens/transition/TransitionView.h"
#include "screens/touch_stick/TouchStickController.h"
#include "screens/touch_stick/TouchStickView.h"
#include "template/ControllerCatalog.h"
#include "template/GameServices.h"
#include "template/Menu.h"

namespace Scorvale::Screens {

// Each entry pairs a C++ type with a string, and the compiler does not tie the two together.
// Renaming a class here leaves its string as it was, and changing a string changes the name under
// which the type is registered, so whatever refers to that name has to change with it.
void RegisterScreensTypes() {
    Engine::TypeRegistry::RegisterComponent<Hoxmire::HoxEntity>("HoxEntity");
    // Names without a qualifier are looked up from Scorvale::Screens outwards, so a class of the
    // same name declared in this namespace is taken before one from an enclosing namespace.
    Engine::TypeRegistry::RegisterComponent<UIElement>("UIElement");
    Engine::TypeRegistry::RegisterComponent<UIButtonTrigger>("UIButtonTrigger");
    Engine::TypeRegistry::RegisterComponent<ResizeScreenHandler>("ResizeScreenHandler");
    Engine::TypeRegistry::RegisterComponent<FlyingLabel>("FlyingLabel");
    Engine::TypeRegistry::RegisterComponent<FlyingLabelsView>("FlyingLabelsView");
    Engine::TypeRegistry::RegisterComponent<HealthBarView>("HealthBarView");
    Engine::TypeRegistry::RegisterComponent<HealthBarItem>("HealthBarItem");
    Engine::TypeRegistry::RegisterComponent<TransitionView>("TransitionView");
    Engine::TypeRegistry::RegisterComponent<PreloaderView>("PreloaderView");
    Engine::TypeRegistry::RegisterComponent<InGameView>("InGameView");
    Engine::TypeRegistry::RegisterComponent<CashBar>("CashBar");
    Engine::TypeRegistry::RegisterComponent<ButtonsBar>("ButtonsBar");
    Engine::TypeRegistry::RegisterComponent<LevelProgress>("LevelProgress");
    Engine::TypeRegistry::RegisterComponent<CrossChair>("CrossChair");
    Engine::TypeRegistry::RegisterComponent<UpgradeButton>("UpgradeButton");
    Engine::TypeRegistry::RegisterComponent<FlyingCoin>("FlyingCoin");
    Engine::TypeRegistry::RegisterComponent<FlyingCoinsView>("FlyingCoinsView");
    Engine::TypeRegistry::RegisterComponent<TouchStickView>("TouchStickView");
    Engine::TypeRegistry::RegisterComponent<LeadboardView>("LeadboardView");
    Engine::TypeRegistry::RegisterComponent<LeadboardList>("LeadboardList");
    Engine::TypeRegistry::RegisterComponent<LeadboardRow>("LeadboardRow");
    Engine::TypeRegistry::RegisterComponent<SettingsToggle>("SettingsToggle");
    Engine::TypeRegistry::RegisterComponent<SettingsView>("SettingsView");
    // StarButton, RateUsView and PopupNotifyView have no include named after them above; their
    // declarations arrive through other headers. An include that seems to serve only a controller
    // may therefore be needed by these lines too.
    Engine::TypeRegistry::RegisterComponent<StarButton>("StarButton");
    Engine::TypeRegistry::RegisterComponent<RateUsView>("RateUsView");
    Engine::TypeRegistry::RegisterComponent<PopupNotifyView>("PopupNotifyView");
    Engine::TypeRegistry::RegisterComponent<LobbyView>("LobbyView");
    Engine::TypeRegistry::RegisterComponent<TutorialDragToMove>("TutorialDragToMove");
    Engine::TypeRegistry::RegisterComponent<TutorialTapToPlay>("TutorialTapToPlay");
    Engine::TypeRegistry::RegisterComponent<GameOverView>("GameOverView");
    Engine::TypeRegistry::RegisterComponent<DebriefingView>("DebriefingView");
    Engine::TypeRegistry::RegisterComponent<RollerEnlarger>("RollerEnlarger");
    Engine::TypeRegistry::RegisterComponent<AnimatedText>("AnimatedText");
    // A second class called AnimatedText, from another namespace. Its string carries the namespace
    // as a prefix, which keeps it apart from the plain "AnimatedText" registered just before; the
    // two strings must stay different for both types to be told apart by name.
    Engine::TypeRegistry::RegisterComponent<Elvornet::AnimatedText>("Elvornet.AnimatedText");
    Engine::TypeRegistry::RegisterComponent<ButtonEffects>("ButtonEffects");
    Engine::TypeRegistry::RegisterComponent<TweenMove>("TweenMove");
    Engine::TypeRegistry::RegisterComponent<TweenMoveAnchored>("TweenMoveAnchored");
    Engine::TypeRegistry::RegisterComponent<TweenRotate>("TweenRotate");
    Engine::TypeRegistry::RegisterComponent<TweenScale>("TweenScale");
    Engine::TypeRegistry::RegisterComponent<MatchMakingView>("MatchMakingView");
    Engine::TypeRegistry::RegisterComponent<BattleCompleteView>("BattleCompleteView");
    Engine::TypeRegistry::RegisterComponent<LevelingView>("LevelingView");

    // On the start-up object, registered for the views to inject.
    Kestrune::GameServices::FindOnGameObject<ResizeScreenHandler>("ResizeScreenHandler");
    // Controllers go into a catalogue of their own, separate from the component types. A screen
    // with both parts thus has an entry in each: LobbyView is registered above as a component and
    // LobbyController is added here.
    Kestrune::ControllerCatalog::Add<TransitionController>("TransitionController");
    Kestrune::ControllerCatalog::Add<RateUsController>("RateUsController");
    Kestrune::ControllerCatalog::Add<PopupNotifyController>("PopupNotifyController");
    Kestrune::ControllerCatalog::Add<InGameController>("InGameController");
    Kestrune::ControllerCatalog::Add<FlyingCoinsController>("FlyingCoinsController");
    Kestrune::ControllerCatalog::Add<LobbyController>("LobbyController");
    Kestrune::ControllerCatalog::Add<DebriefingController>("DebriefingController");
    Kestrune::ControllerCatalog::Add<GameOverController>("GameOverController");
    Kestrune::ControllerCatalog::Add<TouchStickController>("TouchStickController");
    Kestrune::ControllerCatalog::Add<FlyingLabelsController>("FlyingLabelsController");
    Kestrune::ControllerCatalog::Add<HealthBarController>("HealthBarController");
    Kestrune::ControllerCatalog::Add<LeadboardController>("LeadboardController");
    Kestrune::ControllerCatalog::Add<SettingsController>("SettingsController");
    Kestrune::ControllerCatalog::Add<LevelingController>("LevelingController");
    Kestrune::ControllerCatalog::Add<BattleCompleteController>("BattleCompleteController");
    Kestrune::ControllerCatalog::Add<MatchMakingController>("MatchMakingController");

    // Both links run after all the component and controller entries above are in place, so they
    // can count on the complete set of names.
    LinkScreens();
    LinkRateUs();
    // The sound manager follows the settings popup's switches.
    Ruvo::SoundManager::SetSettingsListener([](Ruvo::SoundManager& manager) {
        // The menu and its controller are fetched when the listener is called, not while the types
        // are being registered, so neither has to exist yet at registration.
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        auto* settings = menu ? menu->GetController<SettingsController>() : nullptr;
        // With no menu, or a menu without a settings controller, nothing is subscribed. The
        // listener does not wait or try again by itself; the manager is connected only if it is
        // called again later.
        if (!settings) return;
        // The event may keep its subscriber longer than the manager lives. A handle can be tested
        // before use, while the captured reference would be left dangling.
        Engine::Handle<Ruvo::SoundManager> sounds(&manager);
        // The handle is captured by value because `sounds` is a local that ends with this call,
        // while the lambda stays with the event. Each run of the listener subscribes the one
        // manager it was given.
        settings->EventSettingsChanged.Subscribe([sounds] {
            // Once the manager is gone the handle tests false and a settings change passes without
            // effect here.
            if (sounds) sounds->OnSettingsChanged();
        });
    });
}

}  // namespace Scorvale::Screens
