#pragma once
// Fills an object's injected members (its InjectTable) from registered services.
#include "framework/inject/InjectTypeInfo.h"

namespace Hoxmire {

class IInjector {
public:
    virtual ~IInjector() = default;

    // `object` points at an object of type.type. Returns object.
    virtual void* Inject(const InjectTypeInfo& type, void* object) = 0;

    template <class T>
    T* Inject(T* object) {
        return static_cast<T*>(Inject(InjectTypeInfoOf<T>(), static_cast<void*>(object)));
    }
};

}  // namespace Hoxmire
