// The three ad objects of the wrapper.
#include "framework/debug/HoxDebug.h"
#include "platform/text/TextFormat.h"
#include "template/ads/AdBanner.h"
#include "template/ads/AdInterstitial.h"
#include "template/ads/AdRewarded.h"
#include "template/ads/AdWrapper.h"

namespace Kestrune {

// --- interstitial ---

AdInterstitial::AdInterstitial(AdWrapper* wrapper) : _wrapper(wrapper) {
    Hoxmire::HoxDebug::Verbose("Initialized.", SENDER);
}

// Only the place name is recorded. The view is copied into an owned string, so the caller's buffer
// need not outlive the call. No stored callback runs here.
AdInterstitial& AdInterstitial::Show(std::string_view placeName) {
    _placeName = std::string(placeName);
    Hoxmire::HoxDebug::Verbose("Show on `" + _placeName + "` place.", SENDER);
    return *this;
}

// Each setter replaces the earlier callback instead of adding to it, and returns the object so
// that registrations can be chained.
AdInterstitial& AdInterstitial::OnReady(InterstitialDelegate callback) {
    _readyCallback = std::move(callback);
    return *this;
}
AdInterstitial& AdInterstitial::OnOpened(InterstitialDelegate callback) {
    _openedCallback = std::move(callback);
    return *this;
}
AdInterstitial& AdInterstitial::OnClosed(InterstitialDelegate callback) {
    _closedCallback = std::move(callback);
    return *this;
}
void AdInterstitial::ClearCallbacks() { _readyCallback = _openedCallback = _closedCallback = nullptr; }

// The counter rises before the delay is computed, so the first wait already counts as attempt 1.
// The routine ends after the wait and requests nothing itself.
Engine::Routine AdInterstitial::WaitReload() {
    ++_retryAttempt;
    co_await Engine::WaitForSeconds{AdReloadDelay(_retryAttempt)};
}

// --- rewarded ---

AdRewarded::AdRewarded(AdWrapper* wrapper) : _wrapper(wrapper) { Hoxmire::HoxDebug::Verbose("Initialized.", SENDER); }

// The force flag reaches only the log line. The wrapper's set-up passes true, the retry in
// WaitReload false.
AdRewarded& AdRewarded::Request(bool force) {
    Hoxmire::HoxDebug::Verbose(Engine::Format("Request, isForce: {0}", force), SENDER);
    return *this;
}

AdRewarded& AdRewarded::Show(std::string_view placeName) {
    _placeName = std::string(placeName);
    // Drops the result of an earlier showing, so that IsGotReward cannot answer with an old
    // reward.
    _isRewardedSuccess = false;
    Hoxmire::HoxDebug::Verbose("Show on `" + _placeName + "`.", SENDER);
    return *this;
}

AdRewarded& AdRewarded::OnReady(RewardedDelegate callback) {
    _readyCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnOpened(RewardedDelegate callback) {
    _openedCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnClosed(RewardedDelegate callback) {
    _closedCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnSuccess(RewardedDelegate callback) {
    _successCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnFailure(RewardedDelegate callback) {
    _failureCallback = std::move(callback);
    return *this;
}
AdRewarded& AdRewarded::OnClick(RewardedDelegate callback) {
    _clickCallback = std::move(callback);
    return *this;
}
void AdRewarded::ClearCallbacks() {
    _readyCallback = _openedCallback = _closedCallback = _successCallback = _clickCallback = _failureCallback = nullptr;
}

Engine::Routine AdRewarded::WaitReload() {
    ++_retryAttempt;
    co_await Engine::WaitForSeconds{AdReloadDelay(_retryAttempt)};
    // The member is read again after the wait, so the line shows the counter as it stands now, not
    // as it stood when the wait began.
    Hoxmire::HoxDebug::Verbose(Engine::Format("Wait for reload. Attempt: {0}", _retryAttempt), SENDER);
    Request(false);
}

// --- banner ---

AdBanner::AdBanner(AdWrapper* wrapper) : _wrapper(wrapper) { Hoxmire::HoxDebug::Verbose("Initialized.", SENDER); }

AdBanner& AdBanner::Show() {
    // A missing wrapper counts as "not hidden"; the null test must come first, as it guards the
    // read of hideBanner. The field is read on each call, so a change to it counts from the next
    // Show.
    if (!_wrapper || !_wrapper->hideBanner) Hoxmire::HoxDebug::Verbose("Show.", SENDER);
    return *this;
}

AdBanner& AdBanner::Hide() {
    Hoxmire::HoxDebug::Verbose("Hide.", SENDER);
    _isBackgroundExists = false;
    return *this;
}

Engine::Routine AdBanner::WaitReload() {
    ++_retryAttempt;
    co_await Engine::WaitForSeconds{AdReloadDelay(_retryAttempt)};
}

}  // namespace Kestrune
