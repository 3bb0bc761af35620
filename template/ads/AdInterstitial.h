#pragma once
// The interstitial ad object. No ad SDK stands behind it in this build: it never becomes ready,
// Show only records the placement and writes a line, and no callback is ever invoked.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "framework/math/EnumNames.h"
#include "platform/core/Routine.h"

namespace Kestrune {

class AdWrapper;

// Seconds a reload waits before retry `attempt` (1, 2, ...): 2, 4, 8, 16, 32, then 64.
inline float AdReloadDelay(int attempt) { return std::ldexp(1.0f, std::min(6, std::max(attempt, 0))); }

class AdInterstitial {
public:
    using InterstitialDelegate = std::function<void()>;
    static constexpr const char* SENDER = "[AdInterstitial]";

    explicit AdInterstitial(AdWrapper* wrapper);

    [[nodiscard]] bool IsReady() const { return false; }
    [[nodiscard]] float LastInterstitialTime() const { return _lastInterstitialTime; }
    AdInterstitial& Request(bool force = false) { return *this; }
    AdInterstitial& Show(std::string_view placeName);
    AdInterstitial& Show() { return Show("Unnamed"); }
    // The enumeration value's name is the place name.
    template <Hoxmire::NamedEnum E>
    AdInterstitial& Show(E place) {
        return Show(std::string_view(Hoxmire::EnumToText(place)));
    }
    AdInterstitial& OnReady(InterstitialDelegate callback);
    AdInterstitial& OnOpened(InterstitialDelegate callback);
    AdInterstitial& OnClosed(InterstitialDelegate callback);
    void ClearCallbacks();

    [[nodiscard]] const std::string& PlaceName() const { return _placeName; }
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    // The reload wait after a failed load; nothing starts it in this build.
    Engine::Routine WaitReload();

private:
    int _retryAttempt = 0;
    AdWrapper* _wrapper;
    std::string _placeName;
    float _lastInterstitialTime = -1;
    InterstitialDelegate _readyCallback, _openedCallback, _closedCallback;
};

}  // namespace Kestrune
