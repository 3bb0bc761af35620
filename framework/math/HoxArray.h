#pragma once
// Array helpers over std::vector. The modifying ones change the caller's vector (where the
// original replaced the caller's array with a new one, which is the same thing to the caller).
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "framework/extensions/ListExtension.h"

namespace Hoxmire {

class HoxArray {
public:
    HoxArray() = delete;

    template <class T>
    static void Add(std::vector<T>& source, T value) {
        source.push_back(std::move(value));
    }
    // Throws std::out_of_range for an index outside the array.
    template <class T>
    static void RemoveAt(std::vector<T>& source, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.size())
            throw std::out_of_range("HoxArray.RemoveAt: index " + std::to_string(index) + " outside an array of " +
                                    std::to_string(source.size()));
        source.erase(source.begin() + index);
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& source) {
        return source;
    }
    // For pointer elements == is identity, which is what the callers mean.
    template <class T>
    static bool Contains(const std::vector<T>& source, const T& value) {
        for (const T& element : source)
            if (element == value) return true;
        return false;
    }
    template <class T, class F>
    static int FindIndex(const std::vector<T>& source, F&& predicate) {
        for (std::size_t i = 0; i < source.size(); ++i)
            if (predicate(source[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static T First(const std::vector<T>& source) { return ListExtension::First(source); }
    template <class T>
    static T Last(const std::vector<T>& source) { return ListExtension::Last(source); }
    template <class T>
    static T GetRandom(const std::vector<T>& source) { return ListExtension::GetRandom(source); }
    template <class T>
    static T Pop(std::vector<T>& source, int index) { return ListExtension::Pop(source, index); }
    template <class T>
    static T PopFirst(std::vector<T>& source) { return ListExtension::PopFirst(source); }
    template <class T>
    static T PopLast(std::vector<T>& source) { return ListExtension::PopLast(source); }
    template <class T>
    static T PopRandom(std::vector<T>& source) { return ListExtension::PopRandom(source); }
    template <class T>
    static void Shuffle(std::vector<T>& source) { ListExtension::Shuffle(source); }
    template <class T>
    static void Swap(std::vector<T>& source, int indexA, int indexB) { ListExtension::Swap(source, indexA, indexB); }
};

}  // namespace Hoxmire
