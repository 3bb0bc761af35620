/*
 * Registers the settings, camera, integer-variable and timer types by name with the type registry,
 * as components or as assets, and sets up two shared services. The camera controller is registered
 * both ways: as a component type, and as a service that is looked up in the scenes. The shared
 * data record is a service alone, created new instead of being found.
 */
#include "utilities/UtilitiesTypes.h"

#include "platform/content/TypeRegistry.h"
#include "utilities/variables/IntVariable.h"
#include "utilities/variables/IntVariableUI.h"
#include "template/GameServices.h"
#include "utilities/camera/CameraController.h"
#include "utilities/saving/SaveableTimer.h"
#include "utilities/settings/Settings.h"
#include "utilities/settings/SettingsRegistry.h"
#include "utilities/settings/SharedData.h"

namespace Scorvale::Utilities {

void RegisterUtilitiesTypes() {
    // The string is the type's registered name and is independent of the C++ name, so renaming a
    // class doesn't require changing it; content that refers to the type depends on the string.
    Engine::TypeRegistry::RegisterComponent<Settings>("Settings");
    Engine::TypeRegistry::RegisterAsset<SettingsRegistry>("SettingsRegistry");
    Engine::TypeRegistry::RegisterComponent<CameraController>("CameraController");
    Engine::TypeRegistry::RegisterComponent<RemoteVirtualCamera>("RemoteVirtualCamera");
    // The start scene's camera rig, registered for the rounds and the level flow.
    Kestrune::GameServices::FindInScenes<CameraController>("CameraController");
    Engine::TypeRegistry::RegisterAsset<IntVariable>("IntVariable");
    Engine::TypeRegistry::RegisterComponent<IntVariableUIText>("IntVariableUIText");
    Engine::TypeRegistry::RegisterComponent<IntVariableUIIcon>("IntVariableUIIcon");
    Engine::TypeRegistry::RegisterComponent<IntVariableUIProgress>("IntVariableUIProgress");
    Engine::TypeRegistry::RegisterComponent<IntVariableUIEffect>("IntVariableUIEffect");
    Engine::TypeRegistry::RegisterComponent<SaveableTimer>("SaveableTimer");
    // The run-wide shared record: a new one, built by the injection container.
    Kestrune::GameServices::CreateNew<SharedData>("SharedData");
}

}  // namespace Scorvale::Utilities
