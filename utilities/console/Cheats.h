#pragma once
// The testers' console commands over the saved record and the scene. They change saved progress,
// so the app registers them only in debug builds (RegisterConsoleCheats); what they set is
// clamped to what the game can use.
#include <cstdint>

#include "platform/core/DebugConsole.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Ostrelun {

// "Cheats/Level": the level number to play next, as displayed (1 and up).
class LevelCheat : public Engine::ConsoleCommand {
public:
    static constexpr std::int32_t MAX_LEVEL = 99999;
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Int("_levelIndex", &_levelIndex); }
    // The saved level index + 1.
    void SetDefaultValues() override;
    // Saves levelIndex = number - 1 and displayLevelIndex = number; the running level stays.
    void Execute() override;

    std::int32_t _levelIndex = 1;
};

// "Cheats/Water": switches the active object named "Water" on or off; the object is kept, so it
// can be switched on again once off.
class WaterCheat : public Engine::ConsoleCommand {
public:
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Bool("enabled", &enabled); }
    void Execute() override;

    bool enabled = true;

private:
    // Shared by every run of the command, as the console keeps one command object per path.
    static inline Engine::Handle<Engine::SceneObject> _water;
};

}  // namespace Ostrelun

// The ad SDK's debugger: there is no ad SDK, so nothing opens.
class AdSdkCheat : public Engine::ConsoleCommand {
public:
    void Execute() override {}
};

namespace Scorvale::Utilities {
// Registers the commands above with the console.
void RegisterConsoleCheats();
}  // namespace Scorvale::Utilities
