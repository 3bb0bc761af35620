/*
 * Maps a displayed level number to a field layout, either its own or a drawn one.
 */
#include "gameplay/settings/LevelsLibrary.h"

#include "platform/text/Log.h"
#include "platform/math/Random.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale {

Engine::AssetReference LevelsLibrary::GetLevelReference() const {
    return GetLevelReference(Kestrune::SaveBoxLoader::Load().displayLevelIndex);
}

Engine::AssetReference LevelsLibrary::GetLevelReference(int displayLevelIndex) const {
    // Checked first, since a draw from zero entries has nothing to return.
    if (levelVellups.empty()) {
        Engine::Log::Error("LevelsLibrary '" + Name() + "': no field layouts listed");
        return {};
    }
    // The level number comes from the saved record: no arithmetic on it may overflow.
    const long long index = static_cast<long long>(displayLevelIndex) - 1;
    // With 10 layouts, level 10 takes index 9; level 11, and also level 0 with index -1, go on to
    // the draw.
    if (index >= 0 && static_cast<unsigned long long>(index) < levelVellups.size())
        return levelVellups[static_cast<std::size_t>(index)];
    return levelVellups[static_cast<std::size_t>(
        Engine::Random::Global().Range(0, static_cast<int>(levelVellups.size())))];
}

}  // namespace Scorvale
