/*
 * Records the chain from a transform up to its root as pairs of pointer and version, and later
 * walks the current chain to compare it link by link.
 */
#include "platform/core/TransformStamp.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Engine {

void TransformStamp::Capture(const Transform* t) {
    _links.clear();
    for (const Transform* cur = t; cur; cur = cur->Parent()) _links.emplace_back(cur, cur->Version());
}

bool TransformStamp::Matches(const Transform* t) const {
    std::size_t i = 0;
    for (const Transform* cur = t; cur; cur = cur->Parent(), ++i)
        if (i >= _links.size() || _links[i].first != cur || _links[i].second != cur->Version()) return false;
    // Catches a chain that is now shorter than the stamped one.
    return i == _links.size();
}

}  // namespace Engine
