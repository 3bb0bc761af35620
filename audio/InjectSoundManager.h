#pragma once
// How the package's scene components get the sound manager: from the global injection
// container, where the start-up object registers it. Without a container or a registered
// manager the component keeps none and warns once (it then plays nothing).
#include <string>

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "platform/text/Log.h"

namespace Ruvo {

template <class T>
void InjectSoundManager(T* component, const char* who) {
    if (!Hoxmire::HoxInject::Injector()) {
        Engine::Log::Warning(std::string(who) + ": there is no injection container; no sound manager");
        return;
    }
    try {
        Hoxmire::HoxInject::Inject(component);
    } catch (const Hoxmire::HoxInjectError& e) {
        Engine::Log::Warning(std::string(who) + ": " + e.what());
    }
}

}  // namespace Ruvo
