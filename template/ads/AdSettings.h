#pragma once
// The ad wrapper's settings, loaded from "Kestrune/AdSettings".
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Kestrune {

class AdSettings : public Engine::DataAsset {
public:
    // Ad unit ids of one platform.
    struct PlatformKey {
        std::string rewarded;
        std::string interstitial;
        std::string banner;
        static void DescribeFields(Engine::FieldTable<PlatformKey>& t) {
            t.Field("rewarded", &PlatformKey::rewarded)
                .Field("interstitial", &PlatformKey::interstitial)
                .Field("banner", &PlatformKey::banner);
        }
    };

    bool debugModeAdSdk = false;
    // Forward ad events to analytics.
    bool trackStats = true;
    // The ad-mediation SDK's key (86 letters and digits). A per-app secret: the shipped asset
    // holds an obviously fake placeholder, nothing in this build passes it on, and it is never
    // logged.
    std::string sdkKey;
    PlatformKey ios;
    PlatformKey android;
    bool isUseDelayBetweenInterstitials = false;
    // Seconds.
    float delayBetweenInterstitials = 25;

    static void DescribeFields(Engine::FieldTable<AdSettings>& t) {
        t.Field("debugModeAdSdk", &AdSettings::debugModeAdSdk)
            .Field("trackStats", &AdSettings::trackStats)
            .Field("sdkKey", &AdSettings::sdkKey)
            .Field("ios", &AdSettings::ios)
            .Field("android", &AdSettings::android)
            .Field("isUseDelayBetweenInterstitials", &AdSettings::isUseDelayBetweenInterstitials)
            .Field("delayBetweenInterstitials", &AdSettings::delayBetweenInterstitials);
    }
};

}  // namespace Kestrune
