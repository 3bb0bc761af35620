#pragma once
// The ladder of leagues with the player's saved league and rank ("<asset name>_league_index",
// "<asset name>_rank"). The league index is -1 until Initialize.
#include <vector>

#include "gameplay/progression/LeagueData.h"
#include "platform/content/FieldTable.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class LeagueSettings : public Utilities::SaveableScriptable {
public:
    std::vector<LeagueData> leagues;

    // Once per run: when no league is set yet, the first league at its top rank (not saved).
    // The ladder must hold a league (std::out_of_range otherwise).
    void Initialize();
    // Once per won level: one rank closer to 1; the win after rank 1 promotes to the next
    // league's top rank; in the last league the player stays at rank 1. Saves.
    void IncreaseProgress();
    // leagues[index], or null when the index is past the ladder (or not set).
    [[nodiscard]] const LeagueData* GetCurrentLeague() const;
    // The league before the last win: the previous one right after a promotion, else the
    // current one; null when there is no current league.
    [[nodiscard]] const LeagueData* GetPrevLeague() const;
    [[nodiscard]] int GetRank() const;
    [[nodiscard]] int LeagueIndex() const;

    void DescribeSavedFields(Utilities::SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("league_index", _leagueIndex);
        t.Field("rank", _rank);
    }
    static void DescribeFields(Engine::FieldTable<LeagueSettings>& t) { t.Field("leagues", &LeagueSettings::leagues); }

protected:
    // The saved league and rank are outside input: back onto the ladder (see the .cpp).
    void Init() override;

private:
    int _leagueIndex = -1;
    int _rank = 0;
};

}  // namespace Scorvale
