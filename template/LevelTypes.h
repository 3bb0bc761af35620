#pragma once
// Registers the level loading types (LevelLoader, LevelManager, LevelsPreset) with the content type
// registry and fills the start-up object's "LevelManager" service slot (the LevelManager on its
// own object). The app calls it once at start-up, before the start scene loads.
namespace Kestrune {

void RegisterTemplateTypesLevels();

}  // namespace Kestrune
