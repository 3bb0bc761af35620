#pragma once
// Per-frame code asks a list for the same kind of item every frame (a system, a controller): the
// answer is kept per kind and thread until the list's version changes. Each list class must give
// every change, in any of its instances, a version never used before, and never 0.
#include <cstdint>

namespace Hoxmire {

// The first item of `list` whose `get(item)` is a T, or null.
template <class T, class List, class Get>
T* FirstOfKindKept(std::uint64_t version, const List& list, Get get) {
    struct Kept {
        std::uint64_t version = 0;
        T* found = nullptr;
    };
    thread_local Kept kept;
    if (kept.version == version) return kept.found;
    T* found = nullptr;
    for (const auto& item : list)
        if (auto* t = dynamic_cast<T*>(get(item))) {
            found = t;
            break;
        }
    kept = {version, found};
    return found;
}

}  // namespace Hoxmire
