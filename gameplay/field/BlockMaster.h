#pragma once
// The block hub on a block's root object: its design, its facing, and the events its parts talk
// through (contact, damage, destruction, collider off for a while).
#include <memory>

#include "gameplay/field/BlockData.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class Ball;

class BlockMaster : public Engine::Component {
public:
    std::shared_ptr<BlockData> data;
    // Its right axis is the block's facing (laser, teleport).
    Engine::Handle<Engine::SceneObject> direction;

    // The first mesh renderer in the block's hierarchy, as found when created.
    [[nodiscard]] Engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }
    // Set when the hit points reach 0; further contacts are ignored from then on.
    [[nodiscard]] bool IsDestroyed() const { return _isDestroyed; }

    Engine::Event<const Engine::Collision&> EventCollision;
    Engine::Event<Ball*> EventDamage;
    Engine::Event<> EventDestroyed;
    Engine::Event<float> EventDisableCollider;  // seconds

    void CallEventCollision(const Engine::Collision& collision) { EventCollision.Invoke(collision); }
    void CallEventDamage(Ball* ball) { EventDamage.Invoke(ball); }
    void CallEventDisableCollider(float duration) { EventDisableCollider.Invoke(duration); }
    // isDestroyed on, EventDestroyed, then one more block in GameStats.blocksDestroyed.
    void CallEventDestroyed();

    // The unit right axis of direction (of the block itself when direction is unset).
    [[nodiscard]] Engine::Vector3 Facing() const;

    static void DescribeFields(Engine::FieldTable<BlockMaster>& t) {
        t.Field("data", &BlockMaster::data).Field("direction", &BlockMaster::direction);
    }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::MeshRenderer> _meshRenderer;
    bool _isDestroyed = false;
};

}  // namespace Scorvale
