#pragma once
// Timing record of one system inside a HoxDebugScenario (milliseconds).
#include <cstdint>
#include <string>

namespace Hoxmire {

class ISystem;

class HoxSystemInfo {
public:
    static constexpr const char* SYSTEM_SUFFIX = "System";

    // Name: a scenario's Name, else the system's type name without a trailing "System".
    explicit HoxSystemInfo(ISystem* system);

    bool isActive = true;

    [[nodiscard]] ISystem* System() const { return _system; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsInitializeSystem() const { return _isInitializeSystem; }
    [[nodiscard]] bool IsExecuteSystem() const { return _isExecuteSystem; }

    // A duration below the minimum (or the first one) becomes the minimum, otherwise one above
    // the maximum becomes the maximum; every duration joins the average.
    void AddExecutionDuration(double milliseconds);
    // Clears the average (minimum and maximum stay); a nested debug scenario resets its records.
    void ResetDurations();

    [[nodiscard]] double AverageExecutionDuration() const {
        return _durationCount == 0 ? 0.0 : _accumulatedExecutionDuration / _durationCount;
    }
    [[nodiscard]] double MinExecutionDuration() const { return _minExecutionDuration; }
    [[nodiscard]] double MaxExecutionDuration() const { return _maxExecutionDuration; }

private:
    ISystem* _system;
    std::string _name;
    bool _isInitializeSystem;
    bool _isExecuteSystem;
    double _accumulatedExecutionDuration = 0;
    double _minExecutionDuration = 0;
    double _maxExecutionDuration = 0;
    std::int32_t _durationCount = 0;
};

}  // namespace Hoxmire
