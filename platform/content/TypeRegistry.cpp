#include "platform/content/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <unordered_map>

namespace Engine {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Function-local, so registrars in other files' static initialisers find it constructed. The
// entries live behind pointers that never move; the two indexes serve the lookups that run for
// every component a template builds or a clone copies (a scan compared type names with strcmp).
struct Registry {
    std::vector<std::unique_ptr<TypeRegistry::Entry>> entries;
    std::unordered_map<std::string, const TypeRegistry::Entry*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeRegistry::Entry*> byType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeRegistry::Add(Entry entry) {
    Registry& r = Types();
    if (const auto it = r.byName.find(entry.name); it != r.byName.end()) return it->second->type == entry.type;
    r.entries.push_back(std::make_unique<Entry>(std::move(entry)));
    const Entry* added = r.entries.back().get();
    r.byName.emplace(added->name, added);
    // A class registered under two names is found by type under the first, as the scan did.
    r.byType.emplace(added->type, added);
    return true;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    const Registry& r = Types();
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeRegistry::Entry* TypeRegistry::FindByType(const std::type_info& type) {
    const Registry& r = Types();
    const auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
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
