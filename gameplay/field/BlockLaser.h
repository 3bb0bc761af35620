#pragma once
// Laser: a hit fires two beams along the block's facing, one each way; every block in a beam's
// reach takes a hit credited to the ball, and each beam ends at the nearest wall on its side.
#include <array>

#include "gameplay/field/BlockBehaviour.h"
#include "platform/physics/RaycastHit.h"
#include "platform/math/Vector3.h"

namespace Scorvale {

class Ball;

class BlockLaser : public BlockBehaviour {
public:
    // Origin of the beams from the block position.
    Engine::Vector3 RAY_OFFSET{0, 0, -0.04f};
    // Reach of each beam, world units.
    static constexpr float RAY_DISTANCE = 6;
    // Laser targets: blocks and walls (layer 8).
    static constexpr std::uint32_t TARGET_MASK = 256;

    [[nodiscard]] BlockType Kind() const override { return BlockType::Laser; }

    // Casts one beam: damages the blocks it crosses and returns whether it hit anything; `end` is
    // the nearest wall's hit point, or the end of the reach when no wall is in reach.
    bool CastBeam(Engine::Vector3 origin, Engine::Vector3 direction, Ball* ball, Engine::Vector3& end);

protected:
    void OnBlockCollision(const Engine::Collision& collision) override;

private:
    void FireBeam(Engine::Vector3 end);

    std::array<Engine::RaycastHit, 20> _hits{};
};

}  // namespace Scorvale
