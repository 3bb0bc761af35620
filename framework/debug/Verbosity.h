#pragma once
// How much the framework logger lets through (see HoxDebug). Content names: VerbosityNames.h.
namespace Hoxmire {

enum class Verbosity { None = 0, Verbose = 1, Normal = 2, ErrorsAndWarnings = 3, Errors = 4 };

}  // namespace Hoxmire
