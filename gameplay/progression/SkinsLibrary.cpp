/*
 * Fills one skin's progress at a time and steps to the next when it is full. A full skin stays
 * current until the next IncreaseProgress call, so after the win that completes it GetCurrentSkin
 * still returns it, with progress 1.
 */
#include "gameplay/progression/SkinsLibrary.h"

#include <string>

#include "platform/text/Log.h"

namespace Scorvale {

void SkinsLibrary::Init() {
    const int count = static_cast<int>(skins.size());
    // count itself means every skin is unlocked.
    if (_skinIndex < 0 || _skinIndex > count) {
        Engine::Log::Warning("SkinsLibrary '" + Name() + "': the saved skin " + std::to_string(_skinIndex) +
                             " is not in the library; starting from the first skin");
        _skinIndex = 0;
        _skinProgress = 0;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is reset too.
    if (!(_skinProgress >= 0 && _skinProgress <= 1)) {
        Engine::Log::Warning("SkinsLibrary '" + Name() + "': the saved skin progress is outside 0 to 1; it starts at 0");
        _skinProgress = 0;
    }
}

void SkinsLibrary::IncreaseProgress() {
    EnsureLoaded();
    // The exact comparison is reliable because the snap below stores exactly 1.
    if (_skinProgress == 1.0f) {
        _skinIndex += 1;
        _skinProgress = 0;
    }
    if (_skinIndex >= 0 && _skinIndex < static_cast<int>(skins.size())) {
        _skinProgress += 1.0f / static_cast<float>(skins[static_cast<std::size_t>(_skinIndex)].roundsToOpen);
        // Repeated float steps, such as five of 0.2, need not add up to exactly 1.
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
    // Undoes one step: progress 0.6 with roundsToOpen 5 gives 0.4.
    return _skinProgress - 1.0f / static_cast<float>(skin->roundsToOpen);
}

int SkinsLibrary::SkinIndex() const {
    EnsureLoaded();
    return _skinIndex;
}

}  // namespace Scorvale
