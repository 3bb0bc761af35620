#include "screens/ScreensTypes.h"

#include "framework/entities/HoxEntity.h"
#include "platform/content/TypeRegistry.h"
#include "screens/flying_coins/FlyingCoin.h"
#include "screens/flying_coins/FlyingCoinsController.h"
#include "screens/flying_coins/FlyingCoinsView.h"
#include "screens/flying_labels/FlyingLabel.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "screens/flying_labels/FlyingLabelsView.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
#include "screens/common/UpgradeButton.h"
#include "screens/in_game/ButtonsBar.h"
#include "screens/in_game/CashBar.h"
#include "screens/in_game/CrossChair.h"
#include "screens/in_game/InGameController.h"
#include "screens/in_game/InGameView.h"
#include "screens/in_game/LevelProgress.h"
#include "screens/transition/PreloaderView.h"
#include "screens/transition/TransitionController.h"
#include "screens/transition/TransitionView.h"
#include "screens/touch_stick/TouchStickController.h"
#include "screens/touch_stick/TouchStickView.h"
#include "template/ControllerCatalog.h"
#include "template/GameServices.h"

namespace Scorvale::Screens {

void RegisterScreensTypes() {
    Engine::TypeRegistry::RegisterComponent<Hoxmire::HoxEntity>("HoxEntity");
    Engine::TypeRegistry::RegisterComponent<UIElement>("UIElement");
    Engine::TypeRegistry::RegisterComponent<UIButtonTrigger>("UIButtonTrigger");
    Engine::TypeRegistry::RegisterComponent<ResizeScreenHandler>("ResizeScreenHandler");
    Engine::TypeRegistry::RegisterComponent<FlyingLabel>("FlyingLabel");
    Engine::TypeRegistry::RegisterComponent<FlyingLabelsView>("FlyingLabelsView");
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

    // On the start-up object, registered for the views to inject.
    Kestrune::GameServices::FindOnGameObject<ResizeScreenHandler>("ResizeScreenHandler");
    Kestrune::ControllerCatalog::Add<TransitionController>("TransitionController");
    Kestrune::ControllerCatalog::Add<InGameController>("InGameController");
    Kestrune::ControllerCatalog::Add<FlyingCoinsController>("FlyingCoinsController");
    Kestrune::ControllerCatalog::Add<TouchStickController>("TouchStickController");
    Kestrune::ControllerCatalog::Add<FlyingLabelsController>("FlyingLabelsController");
}

}  // namespace Scorvale::Screens
