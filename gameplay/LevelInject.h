#pragma once
// Injection of a level component's hub references. A level whose injector lacks a hub (a test
// scene, a level without a duel) leaves that reference null with a warning instead of failing
// the component's creation.
#include <string>

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "platform/text/Log.h"

namespace Scorvale {

template <class T>
void InjectLevel(T* component, const char* who) {
    if (!Hoxmire::HoxInject::Injector()) {
        Engine::Log::Warning(std::string(who) + ": no injector is set; its hubs stay unset");
        return;
    }
    try {
        Hoxmire::HoxInject::Inject(component);
    } catch (const Hoxmire::HoxInjectError& e) {
        Engine::Log::Warning(std::string(who) + ": " + e.what());
    }
}

}  // namespace Scorvale
