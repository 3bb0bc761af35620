#pragma once
// Looks registered services up by type and key (an empty key is the registration made without
// one). Throws HoxInjectError for a type or key that is not registered.
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Hoxmire {

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // A pointer to an object of `type` (already adjusted to that type), or null when the given
    // scene object behind a singleton has been destroyed.
    virtual void* Resolve(std::type_index type, std::string_view key = {}) = 0;

    template <class T>
    T* Resolve(std::string_view key = {}) {
        return static_cast<T*>(Resolve(std::type_index(typeid(T)), key));
    }
};

}  // namespace Hoxmire
