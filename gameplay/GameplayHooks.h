#pragma once
// Where the field reaches services of other layers that the level scene does not own: pooled
// effects, flying labels, feedback presets, sounds and the lobby overlay. The app fills these at
// start-up; an unset hook is skipped (once per hook with a warning), so the field plays without
// its effects rather than failing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/motion/Ease.h"
#include "platform/math/Vector2.h"

#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class BlockData;
class LevelsLibrary;

// The game settings' values the field reads, under the settings' own field names and defaults.
struct FieldTimings {
    float blockDestroyDelay = 0.2f;
    Engine::Vector2 aiAimDelay{0.3f, 0.9f};
    Engine::Vector2 aiAimDuration{1, 2};
    Engine::Vector2 aiAimAccuracy{-0.1f, 0.1f};
    Engine::Vector2 aiShootDelay{0.1f, 0.2f};
    std::vector<Engine::Ease> aiAimEases;
    float timeChangeDelayEnemy = 1;
    float timeChangeDelayPlayer = 10;
    float speedUpTimeScale = 3;
};

struct GameplayHooks {
    // A pooled item spawned by name at a world position, fire and forget ("ball_destroy").
    static inline std::function<void(const std::string& item, Engine::Vector3 position)> spawnAt;
    // A pooled item spawned by name attached to target; `spawned` runs with the object once it is
    // there, or with nullptr when nothing was spawned ("block_laser").
    static inline std::function<void(const std::string& item, Engine::Transform& target,
                                     std::function<void(Engine::SceneObject*)> spawned)>
        spawnAttached;
    // A number label of kind "Score", value mode Add, at a position of the screen layer's world.
    static inline std::function<void(int value, Engine::Vector3 position)> scoreLabel;
    // The block design's feedback preset played at a world position.
    static inline std::function<void(const BlockData& data, Engine::Vector3 position)> blockFeedback;
    // A sound of the sound manager by name at a volume proportion.
    static inline std::function<void(const std::string& sound, float volume)> playSound;
    // Whether the lobby overlay is showing (the first level of a run); unset reads false.
    static inline std::function<bool()> lobbyVisible;

    // Overrides the game settings' values; unset reads the GameSettings asset of the settings
    // registry (the defaults above, with a warning, when it has none).
    static inline std::function<FieldTimings()> gameSettings;
    static FieldTimings GameSettings();

    // Overrides the levels library; unset reads the settings registry's LevelsLibrary, and
    // without one loads DEFAULT_LEVELS_LIBRARY (with a warning).
    static inline std::function<std::shared_ptr<LevelsLibrary>()> levelsLibrary;
    static constexpr const char* DEFAULT_LEVELS_LIBRARY = "Gameplay/LevelsLibrary";
    static std::shared_ptr<LevelsLibrary> GetLevelsLibrary();

    // Forgets every hook (tests).
    static void Clear();
    // Writes one warning per hook name for the run: the hook is missing.
    static void WarnMissing(const char* hook);
};

}  // namespace Scorvale
