/*
 * Keeps screen controller factories in one shared map, which Set fills and Find reads through
 * returned pointers into it.
 */
#include "template/ControllerCatalog.h"

#include <map>

namespace Kestrune {

namespace {
// Built on first use, so registration works however early it comes; std::less<> permits
// string_view lookups.
std::map<std::string, ControllerCatalog::Factory, std::less<>>& Factories() {
    static std::map<std::string, ControllerCatalog::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ControllerCatalog::Set(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

const ControllerCatalog::Factory* ControllerCatalog::Find(std::string_view name) {
    const auto& factories = Factories();
    const auto it = factories.find(name);
    return it == factories.end() ? nullptr : &it->second;
}

void ControllerCatalog::Clear() { Factories().clear(); }

}  // namespace Kestrune
