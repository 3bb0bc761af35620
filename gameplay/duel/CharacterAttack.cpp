/*
 * Plays a round's hits one after another as a chain of callbacks. Attack stores the battle,
 * StartNextHit picks damage and technique and starts the walk, the walk's end calls Strike, and
 * the hub's hit events then reach Hit, which deals the damage and calls StartNextHit again after
 * the last impact. The steps share _hitIndex, _lastHitData, _fightTechnique, _hitDamage and
 * _hitsCompleted, so they rely on one hit being in progress at a time.
 */
#include "gameplay/duel/CharacterAttack.h"

#include <cmath>

#include "framework/delayed/HoxDelayed.h"
#include "gameplay/LevelInject.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/duel/FightData.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/fighters/DuelServices.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/settings/GameSettings.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"
#include "platform/motion/Tweener.h"
#include "platform/core/Transform.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
constexpr const char* DAMAGE_LABEL_KIND = "Damage";
constexpr float DEFAULT_MOVE_SPEED = 6;
constexpr float DEFAULT_FINISH_DELAY = 1;
}  // namespace

void CharacterAttack::DescribeInjections(Hoxmire::InjectTable<CharacterAttack>& t) {
    t.Field<BattleMaster>(&CharacterAttack::_battleMaster).Field<GameManager>(&CharacterAttack::_gameManager);
}

void CharacterAttack::Awake() {
    InjectLevel(this, "CharacterAttack");
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponent<CharacterMaster>());
    _gameSettings = Utilities::Settings::GetReference<GameSettings>();
    _fightData = Utilities::Settings::GetReference<FightData>();
}

void CharacterAttack::OnEnable() {
    if (CharacterMaster* hub = _characterMaster.Get()) {
        _onAttack = hub->EventAttack.Subscribe([this](const BattleData& d) { Attack(d); });
        _onHit = hub->EventHit.Subscribe([this](AttackBodyPart part) { Hit(part); });
    }
    if (GameManager* flow = _gameManager.Get())
        _onStartLevel = flow->EventStartLevel.Subscribe([this] { StartRoutine(ChangeAnimation()); });
}

void CharacterAttack::OnDisable() {
    if (CharacterMaster* hub = _characterMaster.Get()) {
        hub->EventAttack.Unsubscribe(_onAttack);
        hub->EventHit.Unsubscribe(_onHit);
    }
    if (GameManager* flow = _gameManager.Get()) flow->EventStartLevel.Unsubscribe(_onStartLevel);
    _onAttack = _onHit = _onStartLevel = 0;
}

// Looks the opponent up early to fill the cache; if it is not registered yet, later calls search
// again.
void CharacterAttack::Start() { static_cast<void>(Opponent()); }

// The first listed fighter other than this one, remembered for as long as its handle is alive.
// Null without a hub or a second fighter, so callers test the result.
CharacterMaster* CharacterAttack::Opponent() {
    if (_opponent) return _opponent.Get();
    BattleMaster* hub = _battleMaster.Get();
    if (!hub) return nullptr;
    for (const auto& character : hub->Characters())
        if (character && character.Get() != _characterMaster.Get()) {
            _opponent = character;
            break;
        }
    return _opponent.Get();
}

// Runs at each level start. The stats are read before the wait, so the damage formulas have the
// level's values at once; the stance is sent to the opponent, not to this fighter.
Engine::Routine CharacterAttack::ChangeAnimation() {
    if (auto stats = Utilities::Settings::GetReference<LevelEnemyStatsData>()) _levelStats = stats->GetLevelStats();
    co_await Engine::WaitForSeconds{STANCE_DELAY};
    if (CharacterMaster* opponent = Opponent()) opponent->CallEventPlayAnimationSequence("idle_to_fight", "idle_fight", -1);
}

float CharacterAttack::BattleFinishDelay() const {
    return _gameSettings ? _gameSettings->battleFinishDelay : DEFAULT_FINISH_DELAY;
}

// Worked out afresh from the current hit's score, so it gives the whole damage even after Hit has
// taken shares off _hitDamage. A fighter without data counts as the non-player side.
int CharacterAttack::GetDamage() const {
    if (!_lastHitData) return 0;
    const CharacterMaster* hub = _characterMaster.Get();
    const bool punch = _lastHitData->hitType == HitType::Punch;
    const int score = _lastHitData->damage;
    if (hub && hub->data && hub->data->isPlayer)
        return punch ? hub->data->GetPunchDamage(score) : hub->data->GetKickDamage(score);
    return punch ? _levelStats.GetPunchDamage(score) : _levelStats.GetKickDamage(score);
}

void CharacterAttack::Attack(const BattleData& battleData) {
    // A copy, since the hits play on long after the event call has returned.
    _battleData = battleData;
    // StartNextHit increments first, so -1 makes it begin with hit 0.
    _hitIndex = -1;
    StartNextHit();
}

void CharacterAttack::StartNextHit() {
    _hitsCompleted = 0;
    _hitIndex += 1;
    CharacterMaster* self = _characterMaster.Get();
    CharacterMaster* opponent = Opponent();
    if (!self) return;
    const auto count = static_cast<int>(_battleData.hitData.size());
    // Tested before the opponent's death, so a killing last hit still gets to the completion
    // below. A battle without hits lands here at once.
    if (_hitIndex >= count) {
        GameManager* flow = _gameManager.Get();
        if (!flow || !flow->GameOver()) self->CallEventPlayAnimation("idle_fight", -1);
        // The delayed call holds a handle rather than this component, and does nothing if the hub
        // is gone by then.
        Engine::Handle<BattleMaster> hub = _battleMaster;
        Hoxmire::HoxDelayed::Call(BattleFinishDelay(), [hub] {
            if (BattleMaster* battle = hub.Get()) battle->CallEventBattleComplete();
        });
        return;
    }
    // A dead opponent takes no further hits: the level ends through its death.
    if (!opponent || opponent->IsDead()) return;
    _lastHitData = _battleData.hitData[static_cast<std::size_t>(_hitIndex)];
    _hitDamage = GetDamage();
    if (!_fightData) throw std::runtime_error("CharacterAttack: the settings registry has no FightData");
    // Points into the list owned by _fightData, which this component keeps alive; the list must
    // not change during a hit.
    _fightTechnique = &_fightData->GetRandomTechnique(_lastHitData->hitType, _hitDamage);

    const float ownX = GetTransform().Position().x;
    // Negative when too far away, positive when too near. With hitDistance 2, the player at x 0
    // and the opponent at 5, dist is -3: the player moves +3 to x 3, or the attacking opponent
    // moves -3 to x 2, leaving a gap of 2 either way. The signs presume the player stands on the
    // lower x side.
    const float dist = _fightTechnique->hitDistance - std::fabs(opponent->GetTransform().Position().x - ownX);
    const bool isPlayer = self->data && self->data->isPlayer;
    const float move = isPlayer ? -dist : dist;
    // Forward when the walk closes the gap, whichever way the fighter faces (by the sign of the
    // move alone the opponent, facing -x, would walk up to the player stepping backwards).
    self->CallEventPlayAnimation(dist > 0 ? "step_backward" : "step_forward", -1);
    const float speed = _fightData->moveSpeed > 0 ? _fightData->moveSpeed : DEFAULT_MOVE_SPEED;
    Engine::Handle<CharacterAttack> owner(this);
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 end = t.Position() + Engine::Vector3{move, 0, 0};
    // Duration is distance over speed, so the pace is constant: 3 units at speed 6 take 0.5 s.
    Engine::Tween::Move(t, end, std::fabs(move) / speed).SetEase(Engine::Ease::Linear).OnComplete([owner] {
        if (CharacterAttack* attack = owner.Get()) attack->Strike();
    });
}

// Only starts the animation and a sound; damage waits for the impact events that arrive in Hit.
void CharacterAttack::Strike() {
    CharacterMaster* self = _characterMaster.Get();
    if (!self || !_fightTechnique) return;
    self->CallEventPlayAnimation(_fightTechnique->hitAnimation, -1);
    if (self->data) DuelServices::PlayRandomSound(self->data->attackSounds);
}

// The first entry for the part decides. An unlisted part or an empty handle yields the zero
// vector, which Hit uses as it is for feedback and label.
Engine::Vector3 CharacterAttack::GetHitPosition(AttackBodyPart attackBodyPart) const {
    for (const AttackBodyPartRef& ref : attackBodyPartRefs)
        if (ref.attackBodyPart == attackBodyPart) return ref.transform ? ref.transform->GetTransform().Position() : Engine::Vector3{};
    return {};
}

void CharacterAttack::Hit(AttackBodyPart attackBodyPart) {
    CharacterMaster* opponent = Opponent();
    CharacterMaster* self = _characterMaster.Get();
    if (!opponent || opponent->IsDead() || !_fightTechnique || !_lastHitData) return;
    // Counted before the comparison below, so the last impact finds the counter equal to hitCount.
    _hitsCompleted += 1;
    const Engine::Vector3 p = GetHitPosition(attackBodyPart);
    if (self && self->data)
        DuelServices::PlayFeedback(_lastHitData->hitType == HitType::Punch ? self->data->punchFeedback : self->data->kickFeedback, p);
    // The floor of 1 prevents a division by zero and lets a technique with hitCount 0 deal
    // everything in one impact.
    const int hitCount = std::max(1, _fightTechnique->hitCount);
    int amount = 0;
    if (_hitsCompleted != hitCount) {
        // Integer division drops the remainder, and the last impact pays out what is left: damage
        // 10 over 3 impacts gives 3, 3 and 4.
        amount = GetDamage() / hitCount;
        _hitDamage -= amount;
    } else {
        amount = _hitDamage;
    }
    // Damage comes before the death test below, so a fighter killed by this impact gets no
    // reaction animation.
    opponent->CallEventDamage(amount);
    if (!opponent->IsDead() && !_fightTechnique->reactionAnimations.empty())
        opponent->CallEventPlayAnimationSequence(Utilities::CommonExtensions::GetRandom(_fightTechnique->reactionAnimations),
                                                 "idle_fight", -1);
    if (auto* labels = DuelServices::Labels())
        labels->SpawnLabel(amount, p, DAMAGE_LABEL_KIND, Screens::FlyingLabelsController::ValueMode::Add);
    // Must stay last: StartNextHit resets the counter and replaces the technique and hit data read
    // above.
    if (_hitsCompleted >= hitCount) StartNextHit();
}

}  // namespace Scorvale
