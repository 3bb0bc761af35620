#pragma once
// One entry of a scenario list: the system seen through that list's interface, and its priority.
#include <cstdint>

namespace Hoxmire {

template <class T>
struct HoxPriorityPair {
    T* System = nullptr;
    std::int32_t Priority = 0;
};

}  // namespace Hoxmire
