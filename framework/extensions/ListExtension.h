#pragma once
// Picks, pops and shuffles on std::vector. "Default" is T{} (null for pointers); an empty list or
// a bad index returns it and changes nothing. Random picks use HoxRandom::Range(0, count - 1):
// both ends reachable, the first and last elements half as likely as the others.
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/math/HoxRandom.h"

namespace Hoxmire {

class ListExtension {
public:
    ListExtension() = delete;

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& source) {
        return source;
    }
    template <class T>
    static T First(const std::vector<T>& source) {
        return source.empty() ? T{} : source.front();
    }
    template <class T>
    static T Last(const std::vector<T>& source) {
        return source.empty() ? T{} : source.back();
    }
    template <class T>
    static T GetRandom(const std::vector<T>& source) {
        if (source.empty()) return T{};
        return source[static_cast<std::size_t>(RandomIndex(source.size()))];
    }
    template <class T>
    static T PopRandom(std::vector<T>& source) {
        if (source.empty()) return T{};
        return Pop(source, RandomIndex(source.size()));
    }
    template <class T>
    static T PopFirst(std::vector<T>& source) {
        return Pop(source, 0);
    }
    template <class T>
    static T PopLast(std::vector<T>& source) {
        return Pop(source, static_cast<int>(source.size()) - 1);
    }
    template <class T>
    static T Pop(std::vector<T>& source, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.size()) return T{};
        T value = std::move(source[static_cast<std::size_t>(index)]);
        source.erase(source.begin() + index);
        return value;
    }
    // Fisher-Yates from the back with the framework's integer range; a list of fewer than two
    // elements draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            const int j = HoxRandom::Range(0, i);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    // Nothing when the indices are equal, negative or not below the count.
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        const int count = static_cast<int>(list.size());
        if (indexA == indexB || indexA < 0 || indexB < 0 || indexA >= count || indexB >= count) return;
        std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }

private:
    static int RandomIndex(std::size_t count) { return HoxRandom::Range(0, static_cast<int>(count) - 1); }
};

}  // namespace Hoxmire
