#pragma once
// Content registration of the field, the shooter, the preview and the field's hubs.
namespace Scorvale {

// Registers every component and data asset of the field under its class name. The physics and
// drawing components the field's content uses come from Engine::RegisterPhysicsTypes and
// Engine::RegisterRenderTypes, which this calls too.
void RegisterGameplayFieldTypes();

}  // namespace Scorvale
