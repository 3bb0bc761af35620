#include "platform/content/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

namespace {
// A function-local list, so registrars in other files' static initialisers find it constructed.
std::vector<std::unique_ptr<TypeRegistry::Entry>>& Entries() {
    static std::vector<std::unique_ptr<TypeRegistry::Entry>> entries;
    return entries;
}
}  // namespace

bool TypeRegistry::Add(Entry entry) {
    for (const auto& e : Entries())
        if (e->name == entry.name) return e->type == entry.type;
    Entries().push_back(std::make_unique<Entry>(std::move(entry)));
    return true;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    for (const auto& e : Entries())
        if (e->name == name) return e.get();
    return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::FindByType(const std::type_info& type) {
    const std::type_index key(type);
    for (const auto& e : Entries())
        if (e->type == key) return e.get();
    return nullptr;
}

std::string TypeRegistry::TypeNameOf(const EngineObject& object) {
    if (const Entry* e = FindOf(object)) return e->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : typeid(object).name();
    std::free(demangled);
    return name;
}

}  // namespace Engine
