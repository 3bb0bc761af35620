#pragma once
// Registers the screens' component types with the content type registry (and the framework's
// HoxEntity, which the label templates carry), the screen-size handler's start-up service slot
// and the screen controllers of this layer with the menu's controller catalogue. The app calls it
// once at start-up, after RegisterTemplateTypes and before the start scene loads.
namespace Scorvale::Screens {

void RegisterScreensTypes();

}  // namespace Scorvale::Screens
