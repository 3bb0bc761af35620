#pragma once
// The engine's clock as the game reads it. Two streams: scaled game time, which the time scale
// speeds up, slows or stops, and unscaled real time.
#include <cstdint>

namespace Engine {

struct TimeState {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    double fixedTime = 0;     // scaled seconds of fixed steps taken
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long frame counts as this much at most
    int maxFixedStepsPerFrame = 8;
    int targetFrameRate = -1;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Scaled frame delta; inside a fixed step, the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();  // scaled
    static double TimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float FixedDeltaTime();
    static float FixedTime();
    static float TimeScale();
    // Scale of game time against real time; 0 stops scaled time (and the fixed steps).
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace Engine
