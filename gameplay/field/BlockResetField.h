#pragma once
// Reset-field: the first hit in a round asks the round hub to restore the whole field.
#include "framework/inject/InjectTable.h"
#include "gameplay/field/BlockBehaviour.h"

namespace Scorvale {

class LevelManagerMaster;

class BlockResetField : public BlockBehaviour {
public:
    [[nodiscard]] BlockType Kind() const override { return BlockType::ResetField; }

    static void DescribeInjections(Hoxmire::InjectTable<BlockResetField>& t);

protected:
    void Awake() override;
    void OnBlockCollision(const Engine::Collision& collision) override;

private:
    Engine::Handle<LevelManagerMaster> _levelManager;
};

}  // namespace Scorvale
