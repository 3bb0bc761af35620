#pragma once
// Operations on fixed-length arrays of references (element pointers, handles or shared
// pointers; "null" is a default-made element). An operation that changes the length builds a new
// array and stores it into the caller's variable; the others work in place or only read. Nothing
// in the game calls these: they are offered to its code, with ListExtension as the list
// counterpart.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/math/Random.h"

namespace Kestrune {

class ArrayEx {
public:
    ArrayEx() = delete;

    template <class T>
    static void Add(std::vector<T>& aSource, T aValue) {
        std::vector<T> grown;
        grown.reserve(aSource.size() + 1);
        grown.insert(grown.end(), aSource.begin(), aSource.end());
        grown.push_back(std::move(aValue));
        aSource = std::move(grown);
    }

    // An index outside the array changes nothing (there is no element to leave out).
    template <class T>
    static void RemoveAt(std::vector<T>& aSource, int aDelIndex) {
        if (!Inside(aSource, aDelIndex)) return;
        std::vector<T> shrunk;
        shrunk.reserve(aSource.size() - 1);
        for (std::size_t i = 0; i < aSource.size(); ++i)
            if (static_cast<int>(i) != aDelIndex) shrunk.push_back(aSource[i]);
        aSource = std::move(shrunk);
    }

    template <class T>
    [[nodiscard]] static std::vector<T> Clone(const std::vector<T>& aSource) {
        return aSource;
    }

    // By identity: the very object, not an equal one.
    template <class T>
    [[nodiscard]] static bool Contains(const std::vector<T>& aSource, const T& aValue) {
        for (const T& item : aSource)
            if (item == aValue) return true;
        return false;
    }

    template <class T>
    [[nodiscard]] static T First(const std::vector<T>& aSource) {
        return aSource.empty() ? T{} : aSource.front();
    }
    template <class T>
    [[nodiscard]] static T Last(const std::vector<T>& aSource) {
        return aSource.empty() ? T{} : aSource.back();
    }

    // Uniform over every element, the last included.
    template <class T>
    [[nodiscard]] static T GetRandom(const std::vector<T>& aSource) {
        if (aSource.empty()) return T{};
        return aSource[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int>(aSource.size())))];
    }

    template <class T>
    static T Pop(std::vector<T>& aSource, int aIndex) {
        if (!Inside(aSource, aIndex)) return T{};
        T item = aSource[static_cast<std::size_t>(aIndex)];
        RemoveAt(aSource, aIndex);
        return item;
    }
    template <class T>
    static T PopFirst(std::vector<T>& aSource) {
        return Pop(aSource, 0);
    }
    template <class T>
    static T PopLast(std::vector<T>& aSource) {
        return Pop(aSource, static_cast<int>(aSource.size()) - 1);
    }
    template <class T>
    static T PopRandom(std::vector<T>& aSource) {
        if (aSource.empty()) return T{};
        return Pop(aSource, Engine::Random::Global().Range(0, static_cast<int>(aSource.size())));
    }

    // Sattolo's walk: the partner is drawn strictly below k, so every element leaves its place.
    template <class T>
    static void Shuffle(std::vector<T>& aList) {
        for (int k = static_cast<int>(aList.size()) - 1; k >= 1; --k) {
            const int j = Engine::Random::Global().Range(0, k);
            std::swap(aList[static_cast<std::size_t>(k)], aList[static_cast<std::size_t>(j)]);
        }
    }

    template <class T>
    static void Swap(std::vector<T>& aList, int aIndexA, int aIndexB) {
        if (aIndexA == aIndexB || !Inside(aList, aIndexA) || !Inside(aList, aIndexB)) return;
        std::swap(aList[static_cast<std::size_t>(aIndexA)], aList[static_cast<std::size_t>(aIndexB)]);
    }

private:
    template <class T>
    static bool Inside(const std::vector<T>& a, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < a.size();
    }
};

}  // namespace Kestrune
