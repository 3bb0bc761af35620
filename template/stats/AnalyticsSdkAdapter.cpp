/*
 * Forwards events, user properties and id reads to Engine::AnalyticsSdk, gated by one flag that
 * Initialize sets as its last step. Until then events and properties are dropped here without a
 * trace, because queueing early events is the hub's job, and id reads return placeholders.
 */
#include "template/stats/AnalyticsSdkAdapter.h"

#include <random>

#include "framework/debug/HoxDebug.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "template/stats/StatsWrapper.h"

namespace Kestrune {

std::int64_t AnalyticsSdkAdapter::SessionId() const {
    if (_isReady) return Engine::AnalyticsSdk::SessionId();
    // Its own generator: reading an id must not move the game's seeded random stream.
    static std::minstd_rand generator(std::random_device{}());
    return std::uniform_int_distribution<std::int64_t>(1000, 9998)(generator);
}

std::string AnalyticsSdkAdapter::DeviceId() const {
    return _isReady ? Engine::AnalyticsSdk::DeviceId() : std::string("<Undefined>");
}

void AnalyticsSdkAdapter::Initialize() {
    const auto settings = StatsWrapper::Settings();
    if (!settings) {
        Hoxmire::HoxDebug::Warning("The analytics SDK cannot be initialised: there are no StatsSettings");
        // Leaves _isReady false, so a hub waiting on this adapter keeps its events queued instead
        // of sending them.
        return;
    }
    // Comes before the SDK's Initialize so that the switch is already set while the SDK starts.
    Engine::AnalyticsSdk::SetLogging(settings->debugMode);
    Engine::AnalyticsSdk::Initialize(settings->apiKey);
    _isReady = true;
}

void AnalyticsSdkAdapter::Track(std::string_view id) {
    if (_isReady) Engine::AnalyticsSdk::LogEvent(id);
}

void AnalyticsSdkAdapter::Track(std::string_view id, std::string_view name, std::string_view value) {
    // The ready check is left to the overload called here.
    Track(id, TrackProperties{{std::string(name), std::string(value)}});
}

void AnalyticsSdkAdapter::Track(std::string_view id, const TrackProperties& properties) {
    if (_isReady) Engine::AnalyticsSdk::LogEvent(id, properties);
}

void AnalyticsSdkAdapter::SetUserProperty(std::string_view key, std::string_view value) {
    if (_isReady) Engine::AnalyticsSdk::SetOnceUserProperty(key, value);
}

}  // namespace Kestrune
