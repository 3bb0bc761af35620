#pragma once
// The contact handler on a block's collider object (a child of the block root): turns ball
// contacts into the hub's collision event and keeps the collider off for a moment after each.
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class BlockMaster;

class BlockCollisions : public Engine::Component, public Engine::CollisionListener {
public:
    // Delay of the collision event of a lasting contact, scaled seconds.
    static constexpr float STAY_EVENT_DELAY = 0.5f;
    // The physics layer mask of balls (layer 7).
    static constexpr std::uint32_t BALL_MASK = 128;

    // The hub in the object's parents; null for a copy standing alone, which ignores contact.
    [[nodiscard]] BlockMaster* GetBlockMaster() const { return _blockMaster.Get(); }

    // The collider off now and on again after `duration` scaled seconds if it still exists. Each
    // call runs its own timer. (A teleport's target is switched off this way so the arriving ball
    // passes it.)
    void DisableCollider(float duration);
    // Ball contacts are not counted until `duration` scaled seconds from now, and ray casts (the
    // laser's beam) skip the block meanwhile, as they would skip a switched-off collider. The
    // collider itself stays on, so the ball bounces off it as it does off the preview's copy,
    // and the two flights stay the same.
    void IgnoreContacts(float duration);
    // Inside the window opened by IgnoreContacts.
    [[nodiscard]] bool IsIgnoringContacts() const;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(const Engine::Collision& collision) const;
    Engine::Routine DelayedCollision();
    Engine::Routine EnableLater(float duration);
    Engine::Routine EndWindow();

    Engine::Handle<BlockMaster> _blockMaster;
    Engine::Handle<Engine::Collider> _collider;
    Engine::RoutineHandle _stayRoutine;
    Engine::RoutineHandle _windowRoutine;
    std::optional<Engine::Collision> _stayCollision;
    Engine::SubscriptionId _onDisableCollider = 0;
    double _ignoreUntil = -1;
};

}  // namespace Scorvale
