#pragma once
namespace Scorvale {

// Registers the fighters', the duel's and the difficulty's content types (and the engine's clip
// player they need).
void RegisterDuelTypes();

}  // namespace Scorvale
