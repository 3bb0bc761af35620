/*
 * Reads and sets the clock of the current runtime, looked up on each call, with nothing stored
 * here.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace Engine {

namespace {
TimeState& T() { return Runtime::Current().GetTime(); }
}  // namespace

// Inside a fixed step this returns the fixed delta, so the same code works in both kinds of
// update.
float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::TimeSinceStart() { return T().inFixedStep ? static_cast<float>(T().fixedTime) : static_cast<float>(T().time); }
// Unlike TimeSinceStart, does not switch to fixed time during a fixed step.
double Time::TimeAsDouble() { return T().time; }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
float Time::FixedTime() { return static_cast<float>(T().fixedTime); }
float Time::TimeScale() { return T().timeScale; }
// Negative scales become 0, so -1 stops scaled time.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace Engine
