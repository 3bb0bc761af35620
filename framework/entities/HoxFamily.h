#pragma once
// The family of one node type T: every registered entity that carries all of T's component types
// is a member, with one node in the family's node list. The node's Entity is the entity and each
// numbered property the entity's component of that type (the first one, derived types match).
//
// Membership follows the entity: an added component is checked when the entity is not yet a
// member; after a removal the entity stays a member only while it still carries every type (its
// node then points at the components it carries now).
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/entities/HoxEntity.h"
#include "framework/entities/HoxNode.h"
#include "framework/entities/HoxNodeList.h"
#include "framework/entities/HoxNodePool.h"
#include "framework/entities/IFamily.h"

namespace Hoxmire {

template <class T>
class HoxFamily : public IFamily {
    using Types = typename T::ComponentTypes;
    static constexpr std::size_t ComponentCount = std::tuple_size_v<Types>;

    template <std::size_t... I>
    static constexpr bool CheckTypes(std::index_sequence<I...>) {
        return (std::is_base_of_v<Engine::Component, std::tuple_element_t<I, Types>> && ...);
    }
    template <std::size_t... I>
    static constexpr bool CheckDistinct(std::index_sequence<I...>) {
        return Detail::DistinctTypes<HoxEntity, std::tuple_element_t<I, Types>...>::value;
    }
    static_assert(std::is_base_of_v<HoxNode<>, T>, "a node type derives from HoxNode");
    static_assert(std::is_default_constructible_v<T>, "a node type has a parameterless constructor");
    static_assert(CheckTypes(std::make_index_sequence<ComponentCount>{}), "a node lists component types only");
    static_assert(CheckDistinct(std::make_index_sequence<ComponentCount>{}),
                  "a node type lists each component type once (and not HoxEntity)");

public:
    // Uses the given pool, or a new one of its own.
    explicit HoxFamily(std::shared_ptr<HoxNodePool<T>> pool = nullptr)
        : _nodes(std::make_shared<HoxNodeList<T>>()), _pool(pool ? std::move(pool) : std::make_shared<HoxNodePool<T>>()) {
        _nodes->_nodeOwner = _pool;
    }

    [[nodiscard]] virtual const std::shared_ptr<HoxNodeList<T>>& Nodes() const { return _nodes; }

    void ComponentAdded(HoxEntity* entity, std::type_index) override {
        DropStale(entity);
        if (!IsMember(entity)) TryAdd(entity);
    }
    void ComponentRemoved(HoxEntity* entity, std::type_index) override {
        auto it = _entities.find(entity);
        if (it == _entities.end()) return;
        if (Matches(*entity))
            Fill(*it->second, *entity);
        else
            RemoveMember(entity);
    }
    void EntityAdded(HoxEntity* entity) override {
        DropStale(entity);
        if (!IsMember(entity)) TryAdd(entity);
    }
    void EntityRemoved(HoxEntity* entity) override {
        if (IsMember(entity)) RemoveMember(entity);
    }

    [[nodiscard]] bool IsMember(const HoxEntity* entity) const { return _entities.count(entity) != 0; }

private:
    static bool Matches(const HoxEntity& entity) { return MatchesAll(entity, std::make_index_sequence<ComponentCount>{}); }
    template <std::size_t... I>
    static bool MatchesAll(const HoxEntity& entity, std::index_sequence<I...>) {
        return ((entity.template Get<std::tuple_element_t<I, Types>>() != nullptr) && ...);
    }
    static void Fill(T& node, HoxEntity& entity) {
        node.Entity = Engine::Handle<HoxEntity>(&entity);
        FillAll(node, entity, std::make_index_sequence<ComponentCount>{});
    }
    template <std::size_t... I>
    static void FillAll(T& node, HoxEntity& entity, std::index_sequence<I...>) {
        ((Detail::NodeComponent<I>(node) =
              Engine::Handle<std::tuple_element_t<I, Types>>(entity.template Get<std::tuple_element_t<I, Types>>())),
         ...);
    }

    // A member whose object was freed without leaving the engine (it was never woken, so it had
    // no destroy callback) must not shadow a new entity that took its address.
    void DropStale(HoxEntity* entity) {
        auto it = _entities.find(entity);
        if (it != _entities.end() && !it->second->Entity) RemoveMember(entity);
    }
    void TryAdd(HoxEntity* entity) {
        if (!entity || !Matches(*entity)) return;
        T* node = _pool->Get();
        _entities[entity] = node;
        Fill(*node, *entity);
        _nodes->Add(node);
    }
    void RemoveMember(HoxEntity* entity) {
        auto it = _entities.find(entity);
        T* node = it->second;
        _pool->Add(node);
        _entities.erase(it);
        _nodes->Remove(node);
    }

    std::shared_ptr<HoxNodeList<T>> _nodes;
    std::unordered_map<const HoxEntity*, T*> _entities;
    std::shared_ptr<HoxNodePool<T>> _pool;
};

}  // namespace Hoxmire
