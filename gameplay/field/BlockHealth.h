#pragma once
// A block's hit points: each credited hit takes one (unless the block is indestructible), adds the
// block's score to the ball, shows the score, plays the block's feedback and punches its face; at 0 the block
// shrinks away.
#include "framework/inject/InjectTable.h"
#include "gameplay/GameplayHooks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class Ball;
class BlockMaster;
class GameManager;
class LevelManagerMaster;

class BlockHealth : public Engine::Component {
public:
    // Added to the block position for the score label.
    Engine::Vector3 labelOffset{0, 0.2f, 0};

    [[nodiscard]] int Health() const { return _health; }

    void Damage(Ball* ball);
    // The hub's mesh renderer shows the colour of the remaining hit points, and the design's
    // number of them when it draws one.
    void UpdateMaterial();
    void UpdateScore(Ball* ball);
    // A short swell of the block's drawn "Face" child, when it has one.
    void Punch();
    // Once: the collider goes, the block shrinks to nothing in 0.12 s, then its object goes.
    void HideAndDestroy();
    // The field camera's screen point of a world position, back into the main camera's world.
    [[nodiscard]] Engine::Vector3 ConvertToGuiCamera(Engine::Vector3 position) const;

    static void DescribeFields(Engine::FieldTable<BlockHealth>& t) { t.Field("labelOffset", &BlockHealth::labelOffset); }
    static void DescribeInjections(Hoxmire::InjectTable<BlockHealth>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnCollision(const Engine::Collision& collision);
    Engine::Routine ChangeAfterDelay();

    Engine::Handle<BlockMaster> _blockMaster;
    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<GameManager> _gameManager;
    FieldTimings _gameSettings;
    int _health = 0;
    bool _destroyed = false;
    Engine::SubscriptionId _onCollision = 0, _onDamage = 0;
};

}  // namespace Scorvale
