#pragma once
// How the flow modules reach the screen controllers: through the framework engine's Menu
// scenario, by controller type. A screen this build does not carry (or a run without a Menu)
// answers null; the modules then write one warning per screen for the run and go on without it.
#include <set>
#include <string>

#include "framework/core/HoxEngine.h"
#include "platform/text/Log.h"
#include "template/Menu.h"

namespace Scorvale {

// One warning per screen for the run: the flow steps over it.
inline void FlowScreenMissing(const char* name) {
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Engine::Log::Warning(std::string("GameManager: the ") + name + " is not available in this build; its step is skipped");
}

// Null (with the warning above) when there is no such controller.
template <class T>
T* FlowScreen(const char* name) {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    T* controller = menu ? menu->GetController<T>() : nullptr;
    if (!controller) FlowScreenMissing(name);
    return controller;
}

}  // namespace Scorvale
