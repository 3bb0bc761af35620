#pragma once
// The versions of a transform and of every parent above it, taken at one moment. While Matches
// holds, no local value and no parent on the chain was written since, so the transform's world
// placement is what it was then. Versions change on every write, even of an equal value, so a
// mismatch only means "may have moved". The stored pointers are compared, never followed: a
// transform freed since cannot match, as a new transform never reuses a version.
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Transform;

class TransformStamp {
public:
    // A null transform stamps the empty chain.
    void Capture(const Transform* t);
    [[nodiscard]] bool Matches(const Transform* t) const;

private:
    std::vector<std::pair<const Transform*, std::uint64_t>> _links;
};

}  // namespace Engine
