#include "template/Menu.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "template/ControllerCatalog.h"

namespace Kestrune {

Menu::~Menu() = default;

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
