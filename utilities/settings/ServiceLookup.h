#pragma once
// Services that a utilities component may do without: resolved from the process-wide injector
// when it holds them, null when there is no injector or no such registration (no exception).
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "framework/inject/IServiceLocator.h"
#include "platform/core/Handle.h"

namespace Scorvale::Utilities {

template <class T>
Engine::Handle<T> ResolveOptional() {
    auto* locator = dynamic_cast<Hoxmire::IServiceLocator*>(Hoxmire::HoxInject::Injector());
    if (!locator) return {};
    try {
        return Engine::Handle<T>(locator->Resolve<T>());
    } catch (const Hoxmire::HoxInjectError&) {
        return {};
    }
}

}  // namespace Scorvale::Utilities
