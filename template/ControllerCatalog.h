#pragma once
// Screen controllers by name, for Menu to create in the start-up order without depending on the
// layer that defines them. The screens layer fills it at start-up:
//
//     Kestrune::ControllerCatalog::Add<LobbyController>("LobbyController");
//
// Adding a name again replaces its factory.
#include <functional>
#include <string>
#include <string_view>

namespace Kestrune {

class IController;
class Menu;

class ControllerCatalog {
public:
    ControllerCatalog() = delete;

    // Creates the controller in the menu (Menu::Create<T>) and returns it.
    using Factory = std::function<IController*(Menu&)>;

    template <class T>
    static void Add(std::string name);
    static void Set(std::string name, Factory factory);
    // Null when the name was never added.
    static const Factory* Find(std::string_view name);
    static void Clear();
};

}  // namespace Kestrune

#include "template/Menu.h"

namespace Kestrune {
template <class T>
void ControllerCatalog::Add(std::string name) {
    Set(std::move(name), [](Menu& menu) -> IController* { return menu.Create<T>(); });
}
}  // namespace Kestrune
