#pragma once
// Registers the gameplay's content types; the app calls it at start-up, before content loads.
namespace Scorvale {

void RegisterGameplayTypes();

}  // namespace Scorvale
