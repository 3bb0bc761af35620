#include "template/Menu.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "template/ControllerCatalog.h"

namespace Kestrune {

Menu::~Menu() {
    // In creation order, each off the list before it goes, so that a controller that looks
    // another up while it is destroyed finds only those still alive.
    while (!_controllers.empty()) {
        std::unique_ptr<IController> first = std::move(_controllers.front());
        _controllers.erase(_controllers.begin());
        _version = NextVersion();
    }
}

IController* Menu::Create(std::string_view controllerName) {
    const ControllerCatalog::Factory* factory = ControllerCatalog::Find(controllerName);
    if (!factory || !*factory) {
        Hoxmire::HoxDebug::Warning(std::string(controllerName) + " is not available in this build: not created",
                                   "[Menu]");
        return nullptr;
    }
    return (*factory)(*this);
}

}  // namespace Kestrune
