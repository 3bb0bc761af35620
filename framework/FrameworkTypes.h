#pragma once
// Registers the framework's content types (components and assets scene files may name); the app
// calls it at start-up, before content loads.
namespace Hoxmire {
void RegisterFrameworkTypes();
}  // namespace Hoxmire
