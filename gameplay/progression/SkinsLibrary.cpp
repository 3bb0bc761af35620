#include "gameplay/progression/SkinsLibrary.h"

namespace Scorvale {

void SkinsLibrary::IncreaseProgress() {
    EnsureLoaded();
    if (_skinProgress == 1.0f) {
        _skinIndex += 1;
        _skinProgress = 0;
    }
    if (_skinIndex >= 0 && _skinIndex < static_cast<int>(skins.size())) {
        _skinProgress += 1.0f / static_cast<float>(skins[static_cast<std::size_t>(_skinIndex)].roundsToOpen);
        if (_skinProgress >= 0.95f) _skinProgress = 1.0f;
        Save();
    } else {
        _skinProgress = 0;
    }
}

const SkinData* SkinsLibrary::GetCurrentSkin() const {
    EnsureLoaded();
    if (_skinIndex < 0 || _skinIndex >= static_cast<int>(skins.size())) return nullptr;
    return &skins[static_cast<std::size_t>(_skinIndex)];
}

float SkinsLibrary::GetProgress() const {
    EnsureLoaded();
    return _skinProgress;
}

float SkinsLibrary::GetPrevProgress() const {
    const SkinData* skin = GetCurrentSkin();
    if (!skin) return 0;
    return _skinProgress - 1.0f / static_cast<float>(skin->roundsToOpen);
}

int SkinsLibrary::SkinIndex() const {
    EnsureLoaded();
    return _skinIndex;
}

}  // namespace Scorvale
