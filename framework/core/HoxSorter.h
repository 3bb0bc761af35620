#pragma once
// A list of user data sorted on demand by a float key.
#include <algorithm>
#include <utility>
#include <vector>

namespace Hoxmire {

struct HoxSorterOrder {
    static constexpr int ASC = -1;
    static constexpr int DESC = 1;
};

template <class T>
struct SorterData {
    SorterData(T aUserData, float aSortIndex) : sortIndex(aSortIndex), userData(std::move(aUserData)) {}
    float sortIndex;
    T userData;
};

// T is normally a pointer: Contains and Remove compare with ==, which for pointers means "the
// very same object". Out-of-range indices read as T{} and change nothing.
template <class T>
class HoxSorter {
public:
    std::vector<SorterData<T>> list;

    void Add(T userData, float sortIndex) { list.emplace_back(std::move(userData), sortIndex); }
    [[nodiscard]] bool Contains(const T& userData) const {
        return std::any_of(list.begin(), list.end(), [&](const SorterData<T>& d) { return d.userData == userData; });
    }
    void Remove(const T& userData) {
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const SorterData<T>& d) { return d.userData == userData; });
        if (it != list.end()) list.erase(it);
    }
    void RemoveAt(int index) {
        if (InList(index)) list.erase(list.begin() + index);
    }
    void SetIndex(int index, float sortIndex) {
        if (InList(index)) list[static_cast<std::size_t>(index)].sortIndex = sortIndex;
    }
    [[nodiscard]] T GetAt(int index) const { return InList(index) ? list[static_cast<std::size_t>(index)].userData : T{}; }
    [[nodiscard]] T operator[](int index) const { return GetAt(index); }

    // ASC (-1) puts the smallest key first, DESC (1) the largest. Not stable.
    void Sort(int sortOrder = HoxSorterOrder::ASC) {
        std::sort(list.begin(), list.end(), [sortOrder](const SorterData<T>& a, const SorterData<T>& b) {
            // The comparison answers sortOrder for a smaller key: a goes first when it answers -1.
            const int answer = a.sortIndex < b.sortIndex ? sortOrder : (a.sortIndex > b.sortIndex ? -sortOrder : 0);
            return answer < 0;
        });
    }
    void Clear() { list.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(list.size()); }

private:
    [[nodiscard]] bool InList(int index) const { return index >= 0 && index < Count(); }
};

}  // namespace Hoxmire
