#pragma once
// Test facility (--digest): one hash over the state a player's choices change, so that two runs
// can be compared by one line. It covers every object of the loaded scenes (name, active flag,
// local position, rotation and scale, bit for bit, in hierarchy order), every rigid body's world
// position and velocities, and the saved store's text.
#include <cstdint>
#include <string>

namespace Engine {
class PrefsStore;
class Runtime;
}  // namespace Engine

namespace Scorvale::App {

struct StateDigest {
    std::uint64_t hash = 0;
    std::uint64_t frames = 0;
    std::size_t objects = 0;
    std::size_t bodies = 0;

    // "digest <16 hex digits> frames=<n> objects=<n> bodies=<n>"
    [[nodiscard]] std::string Line() const;
};

StateDigest ComputeDigest(Engine::Runtime& runtime, const Engine::PrefsStore& store);

}  // namespace Scorvale::App
