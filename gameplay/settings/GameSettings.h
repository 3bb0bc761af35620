#pragma once
// The gameplay's timings: blocks, the opponent's aim, the battle and the shot speed-up. Ranges are
// (min, max) pairs drawn with CommonExtensions::GetRandom. Not saved.
#include <memory>
#include <vector>

#include "gameplay/settings/VisualTheme.h"
#include "platform/content/DataAsset.h"
#include "platform/motion/Ease.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector2.h"

namespace Scorvale {

class GameSettings : public Engine::DataAsset {
public:
    float blockDestroyDelay = 0.2f;             // s, a block's hit to its change or destruction
    Engine::Vector2 aiAimDelay{0.3f, 0.9f};     // s, the opponent's pause before aiming
    Engine::Vector2 aiAimDuration{1, 2};        // s, the opponent's aiming turn
    Engine::Vector2 aiAimAccuracy{-0.1f, 0.1f};  // degrees added to the opponent's aim
    Engine::Vector2 aiShootDelay{0.1f, 0.2f};   // s, between aiming and shooting
    std::vector<Engine::Ease> aiAimEases;       // the aiming turn picks one at random
    float battleStartDelay = 3;                 // s, a turn's shot to the battle
    float battleFinishDelay = 1;                // s, the last hit to the battle-complete event
    float timeChangeDelayEnemy = 1;             // s of the opponent's shot before the speed-up
    float timeChangeDelayPlayer = 10;           // s of the player's shot before the speed-up
    float speedUpTimeScale = 3;                 // time scale during the speed-up
    std::shared_ptr<VisualTheme> theme;

    static void DescribeFields(Engine::FieldTable<GameSettings>& t) {
        t.Field("blockDestroyDelay", &GameSettings::blockDestroyDelay)
            .Field("aiAimDelay", &GameSettings::aiAimDelay)
            .Field("aiAimDuration", &GameSettings::aiAimDuration)
            .Field("aiAimAccuracy", &GameSettings::aiAimAccuracy)
            .Field("aiShootDelay", &GameSettings::aiShootDelay)
            .Field("aiAimEases", &GameSettings::aiAimEases)
            .Field("battleStartDelay", &GameSettings::battleStartDelay)
            .Field("battleFinishDelay", &GameSettings::battleFinishDelay)
            .Field("timeChangeDelayEnemy", &GameSettings::timeChangeDelayEnemy)
            .Field("timeChangeDelayPlayer", &GameSettings::timeChangeDelayPlayer)
            .Field("speedUpTimeScale", &GameSettings::speedUpTimeScale)
            .Field("theme", &GameSettings::theme);
    }
};

}  // namespace Scorvale
