#pragma once
// The live list of one node type's nodes, in insertion order, kept by its family.
//
// Walkers either walk by index from the last node to the first and remove as they go, or Lock
// the list for the walk: changes made while it is locked are recorded and applied, in recording
// order, by the Unlock that releases the last lock (an Unlock without a Lock counts as the last).
// Invariant: Count() always equals the number of nodes the indexer reaches; a removal of a node
// the list does not hold changes nothing and raises nothing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace Hoxmire {

template <class T>
class HoxFamily;

template <class T>
class HoxNodeList {
public:
    enum class PendingChange { Add = 0, Remove = 1 };
    // Raised with the node before it joins (leaves) the list: handlers see the list without it
    // (still with it).
    using NodeChangeDelegate = Engine::Event<T*>;
    NodeChangeDelegate EventNodeAdded;
    NodeChangeDelegate EventNodeRemoved;

    [[nodiscard]] std::int32_t Count() const { return _count; }
    // The i-th node in insertion order; std::out_of_range outside [0, Count()).
    [[nodiscard]] T* operator[](std::int32_t i) const {
        if (i < 0 || i >= _count) throw std::out_of_range("node index out of range");
        return _nodes[static_cast<std::size_t>(i)];
    }

    [[nodiscard]] bool IsLocked() const { return _lockCount > 0; }
    void Lock() { ++_lockCount; }
    void Unlock() {
        if (--_lockCount > 0) return;
        _lockCount = 0;
        // A handler run by an applied change may lock the list again and record more changes;
        // those wait behind the ones still to apply, so nothing recorded is ever dropped.
        while (!_pending.empty() && !IsLocked()) {
            std::vector<std::pair<T*, PendingChange>> batch = std::exchange(_pending, {});
            for (std::size_t i = 0; i < batch.size(); ++i) {
                if (IsLocked()) {
                    _pending.insert(_pending.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i), batch.end());
                    break;
                }
                if (batch[i].second == PendingChange::Add)
                    Add(batch[i].first);
                else
                    Remove(batch[i].first);
            }
        }
    }

    void Add(T* node) {
        if (IsLocked()) {
            _pending.emplace_back(node, PendingChange::Add);
            return;
        }
        EventNodeAdded(node);
        _nodes.push_back(node);
        _count = static_cast<std::int32_t>(_nodes.size());
    }

    void Remove(T* node) {
        if (IsLocked()) {
            _pending.emplace_back(node, PendingChange::Remove);
            return;
        }
        if (!Contains(node)) return;
        EventNodeRemoved(node);
        // The handler may have changed the list; remove what is there now.
        auto it = std::find(_nodes.begin(), _nodes.end(), node);
        if (it == _nodes.end()) return;
        _nodes.erase(it);
        _count = static_cast<std::int32_t>(_nodes.size());
    }

    [[nodiscard]] bool Contains(const T* node) const {
        return std::find(_nodes.begin(), _nodes.end(), node) != _nodes.end();
    }

private:
    friend class HoxFamily<T>;
    std::vector<T*> _nodes;
    std::int32_t _count = 0;
    std::vector<std::pair<T*, PendingChange>> _pending;
    std::int32_t _lockCount = 0;
    // Keeps the nodes (owned by the family's pool) alive while a holder still has the list after
    // its family was released.
    std::shared_ptr<void> _nodeOwner;
};

}  // namespace Hoxmire
