#pragma once
// Node types: a combination of component types that a family matches. HoxNode<> holds the
// entity; HoxNode<T1> adds Component1, HoxNode<T1, T2> derives from HoxNode<T1> and adds
// Component2, and so on up to six. A game may derive its own node type from one of them.
//
// The properties are weak handles: they read null once their component is destroyed. A node
// that left its family keeps its old values until the family's pool hands it out again.
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "framework/entities/HoxEntity.h"
#include "platform/core/Handle.h"

namespace Hoxmire {

template <class... Ts>
class HoxNode;

template <>
class HoxNode<> {
public:
    using ComponentTypes = std::tuple<>;
    Engine::Handle<HoxEntity> Entity;
};

template <class T1>
class HoxNode<T1> : public HoxNode<> {
public:
    using ComponentTypes = std::tuple<T1>;
    Engine::Handle<T1> Component1;
};

template <class T1, class T2>
class HoxNode<T1, T2> : public HoxNode<T1> {
public:
    using ComponentTypes = std::tuple<T1, T2>;
    Engine::Handle<T2> Component2;
};

template <class T1, class T2, class T3>
class HoxNode<T1, T2, T3> : public HoxNode<T1, T2> {
public:
    using ComponentTypes = std::tuple<T1, T2, T3>;
    Engine::Handle<T3> Component3;
};

template <class T1, class T2, class T3, class T4>
class HoxNode<T1, T2, T3, T4> : public HoxNode<T1, T2, T3> {
public:
    using ComponentTypes = std::tuple<T1, T2, T3, T4>;
    Engine::Handle<T4> Component4;
};

template <class T1, class T2, class T3, class T4, class T5>
class HoxNode<T1, T2, T3, T4, T5> : public HoxNode<T1, T2, T3, T4> {
public:
    using ComponentTypes = std::tuple<T1, T2, T3, T4, T5>;
    Engine::Handle<T5> Component5;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
class HoxNode<T1, T2, T3, T4, T5, T6> : public HoxNode<T1, T2, T3, T4, T5> {
public:
    using ComponentTypes = std::tuple<T1, T2, T3, T4, T5, T6>;
    Engine::Handle<T6> Component6;
};

namespace Detail {
// The numbered property I (0-based) of a node.
template <std::size_t I, class N>
auto& NodeComponent(N& node) {
    if constexpr (I == 0)
        return node.Component1;
    else if constexpr (I == 1)
        return node.Component2;
    else if constexpr (I == 2)
        return node.Component3;
    else if constexpr (I == 3)
        return node.Component4;
    else if constexpr (I == 4)
        return node.Component5;
    else
        return node.Component6;
}

template <class... Ts>
struct DistinctTypes : std::true_type {};
template <class T, class... Rest>
struct DistinctTypes<T, Rest...>
    : std::bool_constant<(!std::is_same_v<T, Rest> && ...) && DistinctTypes<Rest...>::value> {};
}  // namespace Detail

}  // namespace Hoxmire
