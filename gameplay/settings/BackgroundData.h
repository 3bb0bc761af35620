#pragma once
// A battle background and the first displayed level number that uses it.
#include "platform/content/AssetReference.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

struct BackgroundData {
    int level = 0;
    Engine::AssetReference reference;  // the background object, instantiated by the duel

    static void DescribeFields(Engine::FieldTable<BackgroundData>& t) {
        t.Field("level", &BackgroundData::level).Field("reference", &BackgroundData::reference);
    }
};

}  // namespace Scorvale
