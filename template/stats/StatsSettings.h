#pragma once
// The analytics hub's settings, loaded from "Kestrune/StatsSettings".
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Kestrune {

class StatsSettings : public Engine::DataAsset {
public:
    // The analytics SDK's key: a deployment secret, so the shipped asset leaves it empty and the
    // app takes it from the environment (SCORVALE_ANALYTICS_KEY). Never logged.
    std::string apiKey;
    // Switches the SDK's own log lines.
    bool debugMode = false;

    static void DescribeFields(Engine::FieldTable<StatsSettings>& t) {
        t.Field("apiKey", &StatsSettings::apiKey).Field("debugMode", &StatsSettings::debugMode);
    }
};

}  // namespace Kestrune
