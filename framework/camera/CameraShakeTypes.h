#pragma once
// Registers the camera shake component and its preset asset with the content type registry. The
// app calls it once at start-up with the other layers' registrations.
namespace Hoxmire {

void RegisterFrameworkTypesShake();

}  // namespace Hoxmire
