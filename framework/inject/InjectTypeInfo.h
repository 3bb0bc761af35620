#pragma once
// What the container knows of one implementation type: its name, its injected members and how
// to build it. Types the container must not build (abstract, without a parameterless
// constructor, or engine objects such as scene components, which only a scene may create) have
// no factory: an on-demand resolve of them is an error.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/math/HoxTypeName.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"

namespace Hoxmire {

struct InjectTypeInfo {
    std::type_index type;
    std::string name;
    InjectMembers members;
    // Builds a new instance; the void pointer is the T* itself. Null when not buildable.
    std::function<std::shared_ptr<void>()> create;
};

template <class T>
inline constexpr bool IsContainerBuildable =
    std::default_initializable<T> && !std::is_abstract_v<T> && !std::derived_from<T, Engine::EngineObject>;

template <class T>
const InjectTypeInfo& InjectTypeInfoOf() {
    static const InjectTypeInfo info = [] {
        InjectTypeInfo i{typeid(T), FullTypeName(typeid(T)), DescribeInjectionsOf<T>(), nullptr};
        if constexpr (IsContainerBuildable<T>)
            i.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        return i;
    }();
    return info;
}

}  // namespace Hoxmire
