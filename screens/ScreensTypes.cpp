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
#include "screens/health_bar/HealthBarController.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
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
    Engine::TypeRegistry::RegisterComponent<HealthBarView>("HealthBarView");
    Engine::TypeRegistry::RegisterComponent<HealthBarItem>("HealthBarItem");
    Engine::TypeRegistry::RegisterComponent<FlyingCoin>("FlyingCoin");
    Engine::TypeRegistry::RegisterComponent<FlyingCoinsView>("FlyingCoinsView");
    Engine::TypeRegistry::RegisterComponent<TouchStickView>("TouchStickView");

    // On the start-up object, registered for the views to inject.
    Kestrune::GameServices::FindOnGameObject<ResizeScreenHandler>("ResizeScreenHandler");
    Kestrune::ControllerCatalog::Add<FlyingCoinsController>("FlyingCoinsController");
    Kestrune::ControllerCatalog::Add<TouchStickController>("TouchStickController");
    Kestrune::ControllerCatalog::Add<FlyingLabelsController>("FlyingLabelsController");
    Kestrune::ControllerCatalog::Add<HealthBarController>("HealthBarController");
}

}  // namespace Scorvale::Screens
