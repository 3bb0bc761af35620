#pragma once
// The rewarded ad object: inert in this build like the interstitial (never ready, no callback).
#include <functional>
#include <string>
#include <string_view>

#include "framework/math/EnumNames.h"
#include "platform/core/Routine.h"

namespace Kestrune {

class AdWrapper;

class AdRewarded {
public:
    using RewardedDelegate = std::function<void()>;
    static constexpr const char* SENDER = "[AdRewarded]";

    explicit AdRewarded(AdWrapper* wrapper);

    [[nodiscard]] bool IsReady() const { return false; }
    [[nodiscard]] bool IsGotReward() const { return _isRewardedSuccess; }
    AdRewarded& Request(bool force = false);
    AdRewarded& Show(std::string_view placeName);
    AdRewarded& Show() { return Show("Unnamed"); }
    template <Hoxmire::NamedEnum E>
    AdRewarded& Show(E place) {
        return Show(std::string_view(Hoxmire::EnumToText(place)));
    }
    AdRewarded& OnReady(RewardedDelegate callback);
    AdRewarded& OnOpened(RewardedDelegate callback);
    AdRewarded& OnClosed(RewardedDelegate callback);
    AdRewarded& OnSuccess(RewardedDelegate callback);
    AdRewarded& OnFailure(RewardedDelegate callback);
    AdRewarded& OnClick(RewardedDelegate callback);
    void ClearCallbacks();

    [[nodiscard]] const std::string& PlaceName() const { return _placeName; }
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    // Waits 2^min(6, attempt) s of scaled time, then requests again; nothing starts it in this
    // build.
    Engine::Routine WaitReload();

private:
    RewardedDelegate _readyCallback, _openedCallback, _closedCallback, _successCallback, _clickCallback,
        _failureCallback;
    bool _isRewardedSuccess = false;
    AdWrapper* _wrapper;
    std::string _placeName;
    int _retryAttempt = 0;
};

}  // namespace Kestrune
