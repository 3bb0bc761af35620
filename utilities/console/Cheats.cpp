/*
 * Carries out the console commands that pick the next level and switch the water object, and
 * registers them under their console paths. The level command loads the saved record, changes it
 * and writes it back; the water command acts on the scene and saves nothing.
 */
#include "utilities/console/Cheats.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "template/SaveBoxLoader.h"

namespace Ostrelun {

void LevelCheat::SetDefaultValues() {
    const Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
    // A saved index near the integer limit must not overflow the shown number.
    _levelIndex = std::clamp<std::int32_t>(box.levelIndex, 0, MAX_LEVEL - 1) + 1;
}

void LevelCheat::Execute() {
    const std::int32_t level = std::clamp<std::int32_t>(_levelIndex, 1, MAX_LEVEL);
    // The record is loaded first so that its other fields are written back unchanged. An entry of
    // 0 becomes level 1 (levelIndex 0), and 250000 becomes level 99999 (levelIndex 99998).
    Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
    box.levelIndex = level - 1;
    box.displayLevelIndex = level;
    Kestrune::SaveBoxLoader::Write(box);
    Engine::Log::Info(Engine::Format("LevelCheat Execute levelIndex = {0} displayLevelIndex = {1}", box.levelIndex,
                                     box.displayLevelIndex));
}

void WaterCheat::Execute() {
    // The search by name finds active objects, so an object that is already off before the first
    // run ends in the warning below.
    if (!_water) _water = Engine::FindObject("Water");
    if (!_water) {
        Engine::Log::Warning("WaterCheat: the scene has no active object named \"Water\"");
        return;
    }
    _water->SetActive(enabled);
}

}  // namespace Ostrelun

namespace Scorvale::Utilities {

void RegisterConsoleCheats() {
    Engine::DebugConsole::Register<Ostrelun::LevelCheat>("Cheats/Level", "sets the level to play next (1 and up)");
    Engine::DebugConsole::Register<Ostrelun::WaterCheat>("Cheats/Water", "switches the object named Water on or off");
    Engine::DebugConsole::Register<AdSdkCheat>("Cheats/AdSdkDebugger", "opens the ad SDK's debugger (there is none)");
}

}  // namespace Scorvale::Utilities
