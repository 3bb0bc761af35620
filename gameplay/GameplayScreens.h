#pragma once
// Fills the screens' hooks into the game flow (round hub, game manager, level statistics) and
// the shooter's question whether the lobby overlay is showing.
namespace Scorvale {

void RegisterGameplayScreens();

}  // namespace Scorvale
