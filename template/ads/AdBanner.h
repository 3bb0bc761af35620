#pragma once
// The banner ad object: Show writes a line unless the wrapper hides banners; nothing is drawn.
#include "platform/core/Routine.h"

namespace Kestrune {

class AdWrapper;

class AdBanner {
public:
    static constexpr const char* SENDER = "[AdBanner]";

    explicit AdBanner(AdWrapper* wrapper);

    [[nodiscard]] bool IsBackground() const { return _isBackgroundExists; }
    AdBanner& Request() { return *this; }
    AdBanner& Show();
    AdBanner& Hide();
    AdBanner& Destroy() { return *this; }

    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    Engine::Routine WaitReload();

private:
    AdWrapper* _wrapper;
    bool _isBackgroundExists = false;
    int _retryAttempt = 0;
};

}  // namespace Kestrune
