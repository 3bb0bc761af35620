#pragma once
// Array helpers.
#include <vector>

namespace Scorvale::Utilities {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // A new array with the element appended.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& items, T item) {
        std::vector<T> copy = items;
        copy.push_back(std::move(item));
        return copy;
    }
};

}  // namespace Scorvale::Utilities
