#include "screens/ScreensTypes.h"

#include "framework/entities/HoxEntity.h"
#include "platform/content/TypeRegistry.h"
#include "screens/flying_labels/FlyingLabel.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "screens/flying_labels/FlyingLabelsView.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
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

    // On the start-up object, registered for the views to inject.
    Kestrune::GameServices::FindOnGameObject<ResizeScreenHandler>("ResizeScreenHandler");
    Kestrune::ControllerCatalog::Add<FlyingLabelsController>("FlyingLabelsController");
    Kestrune::ControllerCatalog::Add<HealthBarController>("HealthBarController");
}

}  // namespace Scorvale::Screens
