#pragma once
// A coin of the field layouts: a ball (an object of collectMask's layers) that touches it
// collects it once. By the visual settings' collect mode the amount reaches the wallet at once
// (the coin is destroyed), after a flight to the ball (magnet), or after a flight to the HUD's
// coin counter; a flown coin goes back to its pool on arrival. Enabling the coin again (a pooled
// one) makes it collectable again.
#include <cstdint>
#include <memory>

#include "gameplay/settings/VisualSettings.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "utilities/drop/DropItem.h"

namespace Engine {
class Transform;
}

namespace Scorvale {

class Money : public Engine::Component, public Engine::CollisionListener {
public:
    std::int32_t amount = 1;
    Engine::Handle<Engine::Collider> collider;  // the coin's trigger
    std::int32_t collectMask = 1 << 7;          // the balls' layer

    // Throws the coin to a random spot around the target; its trigger is on again once it lands.
    // Nothing in the game calls it: the coins sit in the layouts.
    void Drop(Engine::Transform& target, float moneyDropRadius);

    [[nodiscard]] bool Collected() const { return _collected; }

    void OnTriggerEnter(Engine::Collider& other) override;

    static void DescribeFields(Engine::FieldTable<Money>& t) {
        t.Field("amount", &Money::amount).Field("collider", &Money::collider).Field("collectMask", &Money::collectMask);
    }

protected:
    void Awake() override;
    void OnEnable() override { _collected = false; }

private:
    void Pay();
    void CollectToUI();

    Engine::Handle<Utilities::DropItem> _dropItem;
    MoneySettings _moneySettings;
    bool _collected = false;
};

}  // namespace Scorvale
