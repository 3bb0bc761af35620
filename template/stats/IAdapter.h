#pragma once
// What an analytics adapter offers the hub: every adapter is an IAdapter; it tracks events,
// spending and user properties when it also implements the matching interface. Event ids arrive
// as their names.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "template/stats/TrackId.h"

namespace Kestrune {

// Name/value pairs of one event, in order.
using TrackProperties = std::vector<std::pair<std::string, std::string>>;

class IAdapter {
public:
    virtual ~IAdapter() = default;
    [[nodiscard]] virtual AdapterId Id() const = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual std::int64_t SessionId() const = 0;
    [[nodiscard]] virtual std::string DeviceId() const = 0;
    virtual void Initialize() = 0;
};

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void Track(std::string_view id) = 0;
    virtual void Track(std::string_view id, std::string_view name, std::string_view value) = 0;
    virtual void Track(std::string_view id, const TrackProperties& properties) = 0;
};

class ICurrencyTracker {
public:
    virtual ~ICurrencyTracker() = default;
    virtual void Spent(std::string_view itemName, int cost, std::string_view currency) = 0;
};

class IUserProperty {
public:
    virtual ~IUserProperty() = default;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}  // namespace Kestrune
