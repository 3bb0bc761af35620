/*
 * Connects a data asset to the preferences through a GameSaver over an AttributeSaver, and loads
 * it at most once.
 */
#include "utilities/saving/SaveableScriptable.h"

#include <memory>

#include "utilities/saving/AttributeSaver.h"

namespace Scorvale::Utilities {

SaveableScriptable::SaveableScriptable() : _gameSaver(std::make_unique<AttributeSaver>()) {}

void SaveableScriptable::Awake() {
    if (_loaded || _loading) return;
    // Set before loading, so an accessor that calls EnsureLoaded from inside Load or Init returns
    // at once.
    _loading = true;
    _gameSaver.Load(*this, KeyPrefix());
    Init();
    _loaded = true;
    _loading = false;
}

void SaveableScriptable::EnsureLoaded() const {
    if (!_loaded && !_loading) const_cast<SaveableScriptable*>(this)->Awake();
}

void SaveableScriptable::Save() { _gameSaver.Save(*this, KeyPrefix()); }

}  // namespace Scorvale::Utilities
