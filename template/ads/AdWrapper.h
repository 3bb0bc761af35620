#pragma once
// The ad facade: one interstitial, one rewarded and one banner object and the settings
// "Kestrune/AdSettings". No ad SDK stands behind it in this build (the objects stay inert); what
// runs is the set-up when the component is created, the application-pause notice, the
// forwarding of ad events to analytics and the placement tables (AdPlacements.h).
//
// Ready only once the set-up succeeded: without settings the wrapper stays not ready and holds
// no ad objects. The SDK key is never logged. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "template/ads/AdBanner.h"
#include "template/ads/AdInterstitial.h"
#include "template/ads/AdPlacements.h"
#include "template/ads/AdRewarded.h"
#include "template/ads/AdSettings.h"

namespace Kestrune {

class AdWrapper : public Engine::Component {
public:
    static constexpr const char* SETTINGS_PATH = "Kestrune/AdSettings";
    static constexpr const char* SENDER = "[AdWrapper]";
    [[nodiscard]] static const char* Version() { return "1.4.2"; }

    // --- content fields ---
    bool hideRewarded = false;
    bool hideBanner = false;
    bool hideInterstitial = false;

    static void DescribeFields(Engine::FieldTable<AdWrapper>& t) {
        t.Field("hideRewarded", &AdWrapper::hideRewarded)
            .Field("hideBanner", &AdWrapper::hideBanner)
            .Field("hideInterstitial", &AdWrapper::hideInterstitial);
    }

    // Raised with true when the application goes to the background, false when it returns.
    Engine::Event<bool>& EventPause() { return _eventPause; }
    // Raised when a set-up succeeded.
    static Engine::Event<>& EventReady();

    [[nodiscard]] static AdWrapper* Current();
    // Loads the settings on first use; null (with the error line when loading failed) when
    // missing. Set replaces them.
    static std::shared_ptr<AdSettings> Settings();
    static void SetSettings(std::shared_ptr<AdSettings> settings);

    [[nodiscard]] static bool IsUseDelayBetweenInterstitials();
    static void SetIsUseDelayBetweenInterstitials(bool value);
    // Seconds.
    [[nodiscard]] static float DelayBetweenInterstitials();
    static void SetDelayBetweenInterstitials(float seconds);

    // Null before a successful set-up (a silent assert).
    [[nodiscard]] static AdBanner* Banner();
    [[nodiscard]] static AdRewarded* Rewarded();
    [[nodiscard]] static AdInterstitial* Interstitial();

    // The Android ad unit ids; empty without settings.
    [[nodiscard]] std::string BannerKey() const;
    [[nodiscard]] std::string InterstitialKey() const;
    [[nodiscard]] std::string RewardedKey() const;

    // False with the warning "Not ready yet!" before a successful set-up.
    static bool IsReady();

    // Ad events to analytics, unless the settings' trackStats is off (or there are none).
    void Track(AdId id);
    void Track(AdId id, std::string_view key, std::string_view value);
    // With the properties ("code", code) and ("place", placeName).
    void Track(AdId id, int code, std::string_view placeName);

    // Back to a fresh process (tests).
    static void ResetState();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    [[nodiscard]] static bool TrackStats();
    Engine::Event<bool> _eventPause;
};

}  // namespace Kestrune
