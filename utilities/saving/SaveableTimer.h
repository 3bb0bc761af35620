#pragma once
// Named countdowns on the device's wall clock, so they run on while the application is closed.
// The running timers are one JSON record under "timers", kept through the hash-verified
// preferences (a record whose hash fails reads as no timers). One instance serves the whole run
// and survives scene loads (Init); listeners hear of progress every frame and of every completed
// period. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale::Utilities {

class SaveableTimer : public Engine::Component {
public:
    static constexpr const char* TIMERS_PREF_NAME = "timers";
    // Ticks of 100 ns per second.
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    struct Timer {
        bool isActive = true;
        std::string name;
        // Start of the current period: local wall-clock time in ticks since 0001-01-01.
        std::int64_t startTime = 0;
        // Seconds per period, > 0.
        float duration = 0;
        bool isLooped = false;

        Timer() = default;
        Timer(std::string timerName, float seconds, bool looped);

        static void DescribeFields(Engine::FieldTable<Timer>& t) {
            t.Field("isActive", &Timer::isActive)
                .Field("name", &Timer::name)
                .Field("startTime", &Timer::startTime)
                .Field("duration", &Timer::duration)
                .Field("isLooped", &Timer::isLooped);
        }

        // The current local wall-clock time in ticks (see SetWorldClock).
        static std::int64_t GetWorldTime();
        // The period's length in ticks, taken to the nearest whole millisecond. Fire times and
        // completion counts both use this one value, so a timer found at or past its fire time
        // always counts at least one completed period.
        [[nodiscard]] std::int64_t DurationTicks() const;
        [[nodiscard]] std::int64_t GetFireTime() const { return startTime + DurationTicks(); }
        [[nodiscard]] float GetTimeElapsed() const;
        // Negative once overdue.
        [[nodiscard]] float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    };

    struct ActiveTimers {
        std::vector<Timer> timers;
        static void DescribeFields(Engine::FieldTable<ActiveTimers>& t) { t.Field("timers", &ActiveTimers::timers); }
    };

    // Raised once per completed period with the timer's name.
    static Engine::Event<const std::string&>& OnComplete();
    // Raised every frame for every active timer: name and remaining seconds.
    static Engine::Event<const std::string&, float>& OnUpdate();

    // The wall clock the timers read; null restores the device's local time. Tests drive it.
    using WorldClock = std::function<std::int64_t()>;
    static void SetWorldClock(WorldClock clock);

    // Takes the first active SaveableTimer of the loaded scenes, or makes an object
    // "SaveableTimer" with one, and keeps it across scene loads. Nothing when already set.
    static void Init();
    [[nodiscard]] static SaveableTimer* Instance();

    // These act on the instance; before Init they write an error line and do nothing.
    // Stops every timer of that name, then starts the new one and saves. A duration that is not
    // above zero (or rounds to under a millisecond) starts nothing and writes a warning.
    static void StartTimer(const std::string& timerName, float duration, bool isLooped);
    // Marks every timer of that name inactive; the next frame's pass removes them and saves.
    static void StopTimer(const std::string& timerName);
    [[nodiscard]] static bool IsActiveTimer(const std::string& timerName);

    [[nodiscard]] const ActiveTimers& Timers() const { return _activeTimers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load();
    void SaveTimers();
    void Stop(const std::string& timerName);

    ActiveTimers _activeTimers;
    bool _needCleanUp = false;
};

}  // namespace Scorvale::Utilities
