#pragma once
// Bouncer: at the end of the frame of a hit, pushes the ball on along its flight with the
// design's bounce power.
#include "gameplay/field/BlockBehaviour.h"

namespace Scorvale {

class Ball;

class BlockBouncer : public BlockBehaviour {
public:
    [[nodiscard]] BlockType Kind() const override { return BlockType::Bouncer; }

protected:
    void OnBlockCollision(const Engine::Collision& collision) override;

private:
    Engine::Routine PushAtEndOfFrame(Engine::Handle<Ball> ball);
};

}  // namespace Scorvale
