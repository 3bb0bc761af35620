#include "gameplay/settings/BackgroundsLibrary.h"

#include "template/SaveBoxLoader.h"

namespace Scorvale {

const Engine::AssetReference* BackgroundsLibrary::GetBackground() const {
    return GetBackgroundFor(Kestrune::SaveBoxLoader::Load().displayLevelIndex);
}

const Engine::AssetReference* BackgroundsLibrary::GetBackgroundFor(int displayLevelIndex) const {
    // A stable sort by level taking the last entry is the highest qualifying level, later
    // entries winning ties: one forward pass with >= gives the same.
    const BackgroundData* best = nullptr;
    for (const BackgroundData& b : backgrounds)
        if (b.level <= displayLevelIndex && (!best || b.level >= best->level)) best = &b;
    return best ? &best->reference : nullptr;
}

}  // namespace Scorvale
