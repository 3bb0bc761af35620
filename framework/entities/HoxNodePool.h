#pragma once
// Reused nodes of one node type. The pool owns every node it ever made; Get hands out the last
// free one (or a new one), Add takes one back.
#include <memory>
#include <vector>

namespace Hoxmire {

template <class T>
class HoxNodePool {
public:
    void Add(T* node) {
        if (node) _availList.push_back(node);
    }
    T* Get() {
        if (!_availList.empty()) {
            T* node = _availList.back();
            _availList.pop_back();
            return node;
        }
        _created.push_back(std::make_unique<T>());
        return _created.back().get();
    }
    [[nodiscard]] std::size_t FreeCount() const { return _availList.size(); }

private:
    std::vector<T*> _availList;
    std::vector<std::unique_ptr<T>> _created;
};

}  // namespace Hoxmire
