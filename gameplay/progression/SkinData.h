#pragma once
// One unlockable skin.
#include <string>

#include "gameplay/fighters/BodyPart.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

struct SkinData {
    BodyPart bodyPart = BodyPart::Head;
    std::string skinName;
    int roundsToOpen = 5;  // won levels to unlock
    std::string sprite;    // the skin icon's atlas name

    static void DescribeFields(Engine::FieldTable<SkinData>& t) {
        t.Field("bodyPart", &SkinData::bodyPart)
            .Field("skinName", &SkinData::skinName)
            .Field("roundsToOpen", &SkinData::roundsToOpen)
            .Field("sprite", &SkinData::sprite);
    }
};

}  // namespace Scorvale
