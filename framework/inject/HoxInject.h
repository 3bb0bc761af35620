#pragma once
// The process-wide injector that components and controllers fill their members from. The
// bootstrapper sets it; it stays set (and alive) until replaced.
#include <memory>

#include "framework/inject/IInjectContainer.h"
#include "framework/inject/IInjector.h"
#include "platform/core/Handle.h"

namespace Hoxmire {

class HoxInject {
public:
    HoxInject() = delete;

    // The injector seen as a container; null when none is set. Throws std::bad_cast when the
    // injector is not a container.
    static IInjectContainer* Container();
    static IInjector* Injector() { return _injector.get(); }
    static void SetInjector(std::shared_ptr<IInjector> injector) { _injector = std::move(injector); }

    // Throws Engine::NullReferenceError when no injector is set.
    template <class T>
    static T* Inject(T* object) {
        return Require().Inject<T>(object);
    }
    template <class T>
    static T* InjectMono(T* component) {
        return Require().Inject<T>(component);
    }

private:
    static IInjector& Require();
    static inline std::shared_ptr<IInjector> _injector;
};

}  // namespace Hoxmire
