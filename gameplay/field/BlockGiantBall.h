#pragma once
// Giant ball: every hit doubles the ball's size.
#include "gameplay/field/BlockBehaviour.h"

namespace Scorvale {

class BlockGiantBall : public BlockBehaviour {
public:
    [[nodiscard]] BlockType Kind() const override { return BlockType::GiantBall; }

protected:
    void OnBlockCollision(const Engine::Collision& collision) override;
};

}  // namespace Scorvale
