/*
 * Moves the player along the ladder, where ranks count down to 1 before the next league begins.
 * Init repairs a saved position that no longer fits the ladder, Initialize gives a new player the
 * first one, and IncreaseProgress advances and saves it.
 */
#include "gameplay/progression/LeagueSettings.h"

#include <algorithm>
#include <string>

#include "platform/text/Log.h"

namespace Scorvale {

void LeagueSettings::Init() {
    const int count = static_cast<int>(leagues.size());
    // -1 is the valid state of a player without a league; it is left for Initialize, without a
    // warning.
    if (_leagueIndex == -1) return;
    if (_leagueIndex < 0 || _leagueIndex >= count) {
        Engine::Log::Warning("LeagueSettings '" + Name() + "': the saved league " + std::to_string(_leagueIndex) +
                             " is not on the ladder; starting again from the first league");
        _leagueIndex = -1;
        _rank = 0;
        return;
    }
    const int ranks = leagues[static_cast<std::size_t>(_leagueIndex)].ranks;
    if (_rank < 1 || _rank > ranks) {
        Engine::Log::Warning("LeagueSettings '" + Name() + "': the saved rank " + std::to_string(_rank) +
                             " is outside the league; starting at its top rank");
        // At least 1, even for a league with no ranks.
        _rank = std::max(ranks, 1);
    }
}

void LeagueSettings::Initialize() {
    EnsureLoaded();
    // Keeps a position already reached, so a repeated call changes nothing.
    if (_leagueIndex != -1) return;
    _leagueIndex = 0;
    _rank = leagues.at(0).ranks;
}

void LeagueSettings::IncreaseProgress() {
    EnsureLoaded();
    const int count = static_cast<int>(leagues.size());
    if (_rank == 1) {
        _leagueIndex += 1;
        if (_leagueIndex < count) {
            // One too many, because the shared decrement below follows: entering a league of 5
            // ranks sets 6, then 5. The last league's 2 becomes 1 the same way.
            _rank = leagues[static_cast<std::size_t>(_leagueIndex)].ranks + 1;
        } else {
            _leagueIndex = count - 1;
            _rank = 2;
        }
    }
    _rank -= 1;
    Save();
}

const LeagueData* LeagueSettings::GetCurrentLeague() const {
    EnsureLoaded();
    if (_leagueIndex < 0 || _leagueIndex >= static_cast<int>(leagues.size())) return nullptr;
    return &leagues[static_cast<std::size_t>(_leagueIndex)];
}

const LeagueData* LeagueSettings::GetPrevLeague() const {
    const LeagueData* current = GetCurrentLeague();
    if (!current) return nullptr;
    // The first league has none before it, so the clamp to 0 returns that league itself.
    if (_rank == current->ranks) return &leagues[static_cast<std::size_t>(std::max(_leagueIndex - 1, 0))];
    return current;
}

int LeagueSettings::GetRank() const {
    EnsureLoaded();
    return _rank;
}

int LeagueSettings::LeagueIndex() const {
    EnsureLoaded();
    return _leagueIndex;
}

}  // namespace Scorvale
