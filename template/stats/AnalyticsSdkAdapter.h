#pragma once
// The adapter of the product-analytics SDK (Engine::AnalyticsSdk): ready once the SDK was
// initialised with the hub's settings.
#include "template/stats/IAdapter.h"

namespace Kestrune {

class AnalyticsSdkAdapter : public IAdapter, public ITracker, public IUserProperty {
public:
    [[nodiscard]] AdapterId Id() const override { return AdapterId::ProductAnalytics; }
    [[nodiscard]] bool IsReady() const override { return _isReady; }
    // The SDK's session id when ready; otherwise a new random number in [1000, 9998] each read.
    [[nodiscard]] std::int64_t SessionId() const override;
    // The SDK's device id when ready, else "<Undefined>".
    [[nodiscard]] std::string DeviceId() const override;
    // Sets the SDK's logging switch to the settings' debugMode and initialises it with their
    // key; without settings a warning, and the adapter stays not ready.
    void Initialize() override;

    // Nothing before the adapter is ready.
    void Track(std::string_view id) override;
    void Track(std::string_view id, std::string_view name, std::string_view value) override;
    void Track(std::string_view id, const TrackProperties& properties) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;

private:
    bool _isReady = false;
};

}  // namespace Kestrune
