#pragma once
// Registers the template's component and asset types with the content type registry. The app
// calls it once at start-up, before the start scene loads.
namespace Kestrune {

void RegisterTemplateTypes();

}  // namespace Kestrune
