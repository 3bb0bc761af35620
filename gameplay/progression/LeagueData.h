#pragma once
// One league of the ladder.
#include <string>

#include "platform/content/FieldTable.h"

namespace Scorvale {

struct LeagueData {
    std::string name;
    std::string sprite;  // the league icon's atlas name
    int ranks = 0;       // ranks in the league, counted down from ranks to 1

    static void DescribeFields(Engine::FieldTable<LeagueData>& t) {
        t.Field("name", &LeagueData::name).Field("sprite", &LeagueData::sprite).Field("ranks", &LeagueData::ranks);
    }
};

}  // namespace Scorvale
