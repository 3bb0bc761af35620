#pragma once
namespace Scorvale {

// Registers the level scene's duel types: the fighters', the duel's, the difficulty's, the camera
// targets and the engine's clip player they need.
void RegisterDuelTypes();

}  // namespace Scorvale
