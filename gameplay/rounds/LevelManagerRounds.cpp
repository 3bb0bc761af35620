/*
 * Drives the cycle of rounds through events: the level start opens the player's round, a finished
 * round starts a timed routine that hands the hits to the battle, and the battle's completion
 * opens the round of the other side. The hub holds the current turn, so the steps read and write
 * it there instead of in a field of this class. Awake must fill the handles before OnEnable, which
 * subscribes just to the objects it finds.
 */
#include "gameplay/rounds/LevelManagerRounds.h"

#include "framework/math/EnumNames.h"
#include "gameplay/LevelInject.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/BattleData.h"
#include "gameplay/rounds/GameStats.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/TextFormat.h"
#include "screens/in_game/InGameController.h"
#include "utilities/camera/CameraController.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
constexpr float DEFAULT_BATTLE_START_DELAY = 3;

// Without a camera service the switch is skipped and the round goes on.
void SwitchCamera(Utilities::VirtualCameraName name) {
    if (auto* cameras = DuelServices::Cameras()) cameras->SwitchCamera(name);
}
}  // namespace

// Any value but Player and Enemy gives "None Turn".
std::string LevelManagerRounds::TurnText(RoundTurn turn) {
    return Engine::Format("{0} Turn", turn == RoundTurn::Player ? "Player" : turn == RoundTurn::Enemy ? "Enemy" : "None");
}

void LevelManagerRounds::DescribeInjections(Hoxmire::InjectTable<LevelManagerRounds>& t) {
    t.Field<GameManager>(&LevelManagerRounds::_gameManager)
        .Field<ShootMaster>(&LevelManagerRounds::_shootMaster)
        .Field<BattleMaster>(&LevelManagerRounds::_battleMaster);
}

void LevelManagerRounds::Awake() {
    _levelManager = Engine::Handle<LevelManagerMaster>(GetComponent<LevelManagerMaster>());
    InjectLevel(this, "LevelManagerRounds");
    // The static instance is consulted only when injection left the handle empty.
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    _gameSettings = Utilities::Settings::GetReference<GameSettings>();
}

void LevelManagerRounds::OnEnable() {
    if (GameManager* hub = _gameManager.Get())
        _onStartLevel = hub->EventStartLevel.Subscribe([this] { StartFirstRound(); });
    if (LevelManagerMaster* level = _levelManager.Get())
        _onRoundFinished = level->EventRoundFinished.Subscribe([this] { StartRoutine(RoundFinished()); });
    if (BattleMaster* battle = _battleMaster.Get())
        _onBattleComplete = battle->EventBattleComplete.Subscribe([this] { OnBattleComplete(); });
}

void LevelManagerRounds::OnDisable() {
    if (GameManager* hub = _gameManager.Get()) hub->EventStartLevel.Unsubscribe(_onStartLevel);
    if (LevelManagerMaster* level = _levelManager.Get()) level->EventRoundFinished.Unsubscribe(_onRoundFinished);
    if (BattleMaster* battle = _battleMaster.Get()) battle->EventBattleComplete.Unsubscribe(_onBattleComplete);
    _onStartLevel = _onRoundFinished = _onBattleComplete = 0;
}

void LevelManagerRounds::StartFirstRound() {
    if (ShootMaster* shooter = _shootMaster.Get())
        if (Engine::Transform* parent = shooter->GetTransform().Parent()) parent->GetSceneObject().SetActive(true);
    LevelManagerMaster* level = _levelManager.Get();
    if (!level) return;
    GameStats::Reset();
    // The field's shot for the first turn (the level flow switches it too; a second switch to the
    // live shot changes nothing).
    SwitchCamera(Utilities::VirtualCameraName::Game);
    // The turn is set first because subscribers to EventStartRound may read it from the hub.
    level->SetCurrentTurn(RoundTurn::Player);
    level->CallEventStartRound();
}

Engine::Routine LevelManagerRounds::RoundFinished() {
    LevelManagerMaster* level = _levelManager.Get();
    if (!level) co_return;
    BattleData battleData;
    // Turn and hit list are picked up before the wait, as they stand when the round finishes.
    battleData.roundTurn = level->CurrentTurn();
    battleData.hitData = level->HitsData();
    SwitchCamera(Utilities::VirtualCameraName::Battle);
    // The delay is fixed before waiting: with 3 s and a start at 40 s, the routine resumes at the
    // first check at or after 43 s.
    const float delay = _gameSettings ? _gameSettings->battleStartDelay : DEFAULT_BATTLE_START_DELAY;
    const float start = Engine::Time::TimeSinceStart();
    co_await Engine::WaitUntil{[start, delay] { return Engine::Time::TimeSinceStart() - start >= delay; }};
    // Looked up after the wait, since the object may be gone by then; the counter below rises
    // either way.
    if (BattleMaster* battle = _battleMaster.Get()) battle->CallEventStartBattle(battleData);
    GameStats::turnsInRound += 1;
}

void LevelManagerRounds::OnBattleComplete() {
    GameManager* hub = _gameManager.Get();
    // A finished game ends the cycle here: turn, camera and hit data stay as they are.
    if (hub && hub->GameOver()) return;
    LevelManagerMaster* level = _levelManager.Get();
    if (!level) return;
    // Player becomes Enemy and Enemy becomes Player, while None stays None.
    RoundTurn next = level->CurrentTurn();
    if (next == RoundTurn::Player)
        next = RoundTurn::Enemy;
    else if (next == RoundTurn::Enemy)
        next = RoundTurn::Player;
    level->SetCurrentTurn(next);
    SwitchCamera(Utilities::VirtualCameraName::Game);
    level->CallEventStartRound();
    if (auto* hud = DuelServices::InGame()) hud->ShowRoundText(TurnText(next), ROUND_TEXT_SECONDS);
}

}  // namespace Scorvale
