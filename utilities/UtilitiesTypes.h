#pragma once
// Registers the utilities' content types; the app calls it at start-up, before content loads.
namespace Scorvale::Utilities {

void RegisterUtilitiesTypes();

}  // namespace Scorvale::Utilities
