#pragma once
// Connects the screens to one another where one screen's Part names another's controller: the
// lobby and the reward screen to the HUD, the game-over skip to the transition cover, the HUD's
// settings button to the settings popup. Each link looks its controller up in the Menu when it
// runs, so a build without one of them goes on without it.
namespace Scorvale::Screens {

void LinkScreens();

}  // namespace Scorvale::Screens
