#include "framework/inject/HoxInject.h"

#include <typeinfo>

namespace Hoxmire {

IInjectContainer* HoxInject::Container() {
    if (!_injector) return nullptr;
    auto* container = dynamic_cast<IInjectContainer*>(_injector.get());
    if (!container) throw std::bad_cast();
    return container;
}

IInjector& HoxInject::Require() {
    if (!_injector) throw Engine::NullReferenceError("HoxInject: no injector is set");
    return *_injector;
}

}  // namespace Hoxmire
