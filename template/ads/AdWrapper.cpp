/*
 * Keeps the ad state of the whole process in one static record, which the static queries read and
 * the component fills. Awake registers the instance, obtains the settings, creates the three ad
 * objects, and only then marks the record ready and raises EventReady. Settings are loaded on
 * demand and cached. Ad events pass through the Track overloads, which forward to StatsWrapper
 * only when the cached settings allow it.
 */
#include "template/ads/AdWrapper.h"

#include <exception>

#include "framework/debug/HoxDebug.h"
#include "platform/content/Resources.h"
#include "platform/text/TextFormat.h"
#include "template/stats/StatsWrapper.h"

namespace Kestrune {

namespace {
// Everything ResetState has to undo belongs in this record, since it resets by assigning a fresh
// one.
struct Ads {
    bool isReady = false;
    Engine::Handle<AdWrapper> instance;
    std::unique_ptr<AdBanner> banner;
    std::unique_ptr<AdRewarded> rewarded;
    std::unique_ptr<AdInterstitial> interstitial;
    std::shared_ptr<AdSettings> settings;
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other globals.
Ads& A() {
    static Ads ads;
    return ads;
}
}  // namespace

// Held outside the Ads record, so ResetState leaves its listeners registered.
Engine::Event<>& AdWrapper::EventReady() {
    static Engine::Event<> event;
    return event;
}

void AdWrapper::Awake() {
    Ads& a = A();
    // Registered before the settings are checked, so Current finds the wrapper even when the
    // set-up stops early.
    a.instance = Engine::Handle<AdWrapper>(this);
    const std::shared_ptr<AdSettings> settings = Settings();
    if (!settings) {
        // Without settings there is nothing to set up: the wrapper must not claim to be ready.
        Hoxmire::HoxDebug::Error("There are no AdSettings: the ads stay not ready", SENDER);
        return;
    }
    // These are copies: replacing the settings later does not change the delay in force, and the
    // delay setters do not write back to the settings.
    a.isUseDelayBetweenInterstitials = settings->isUseDelayBetweenInterstitials;
    a.delayBetweenInterstitials = settings->delayBetweenInterstitials;
    a.interstitial = std::make_unique<AdInterstitial>(this);
    a.rewarded = std::make_unique<AdRewarded>(this);
    a.rewarded->Request(true);
    a.banner = std::make_unique<AdBanner>(this);
    a.banner->Show();
    // Set before the event is raised, so a listener that asks IsReady or fetches an ad object
    // finds the set-up complete.
    a.isReady = true;
    EventReady().Invoke();
}

void AdWrapper::OnDestroy() {
    // The comparison keeps an older wrapper, destroyed late, from unregistering a newer one that
    // has taken its place.
    if (A().instance.Get() == this) A().instance = {};
}

void AdWrapper::OnApplicationPause(bool paused) {
    _eventPause.Invoke(paused);
    Hoxmire::HoxDebug::Verbose(Engine::Format("Application Pause: {0}", paused), SENDER);
}

AdWrapper* AdWrapper::Current() { return A().instance.Get(); }

std::shared_ptr<AdSettings> AdWrapper::Settings() {
    Ads& a = A();
    // A failed load leaves the cache null, so the next call tries again. For the same reason,
    // SetSettings with null makes the next call load from SETTINGS_PATH.
    if (!a.settings) {
        try {
            a.settings = Engine::Resources::Load<AdSettings>(SETTINGS_PATH);
        } catch (const std::exception& error) {
            Hoxmire::HoxDebug::Error(Engine::Format("Error getting Settings: {0}", error.what()), SENDER);
        }
        // The condition passed to Assert describes the failure, the reverse of the standard
        // assert.
        Hoxmire::HoxDebug::Assert(a.settings == nullptr, "Can't load AdSettings!");
    }
    return a.settings;
}

void AdWrapper::SetSettings(std::shared_ptr<AdSettings> settings) { A().settings = std::move(settings); }

bool AdWrapper::IsUseDelayBetweenInterstitials() { return A().isUseDelayBetweenInterstitials; }
void AdWrapper::SetIsUseDelayBetweenInterstitials(bool value) { A().isUseDelayBetweenInterstitials = value; }
float AdWrapper::DelayBetweenInterstitials() { return A().delayBetweenInterstitials; }
void AdWrapper::SetDelayBetweenInterstitials(float seconds) { A().delayBetweenInterstitials = seconds; }

AdBanner* AdWrapper::Banner() {
    Hoxmire::HoxDebug::Assert(!A().banner, "Banner not initialized!");
    return A().banner.get();
}
AdRewarded* AdWrapper::Rewarded() {
    Hoxmire::HoxDebug::Assert(!A().rewarded, "Rewarded not initialized!");
    return A().rewarded.get();
}
AdInterstitial* AdWrapper::Interstitial() {
    Hoxmire::HoxDebug::Assert(!A().interstitial, "Interstitial not initialized!");
    return A().interstitial.get();
}

std::string AdWrapper::BannerKey() const {
    // Reads the cache without loading. The local shared pointer keeps the settings alive while the
    // string is copied.
    const auto settings = A().settings;
    return settings ? settings->android.banner : std::string();
}
std::string AdWrapper::InterstitialKey() const {
    const auto settings = A().settings;
    return settings ? settings->android.interstitial : std::string();
}
std::string AdWrapper::RewardedKey() const {
    const auto settings = A().settings;
    return settings ? settings->android.rewarded : std::string();
}

bool AdWrapper::IsReady() {
    // The warning is written on every call made too early, so polling this repeats it.
    if (!A().isReady) Hoxmire::HoxDebug::Warning("Not ready yet!", SENDER);
    return A().isReady;
}

bool AdWrapper::TrackStats() {
    const auto settings = A().settings;
    return settings && settings->trackStats;
}

void AdWrapper::Track(AdId id) {
    if (TrackStats()) StatsWrapper::Track(id);
}

void AdWrapper::Track(AdId id, std::string_view key, std::string_view value) {
    if (TrackStats()) StatsWrapper::Track(id, key, value);
}

void AdWrapper::Track(AdId id, int code, std::string_view placeName) {
    if (TrackStats())
        StatsWrapper::Track(id, TrackProperties{{"code", Engine::ToText(code)}, {"place", std::string(placeName)}});
}

// Assigning a fresh record destroys the ad objects, so pointers obtained earlier from Banner,
// Rewarded or Interstitial must not be used afterwards.
void AdWrapper::ResetState() { A() = Ads{}; }

}  // namespace Kestrune
