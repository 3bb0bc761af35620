#pragma once
// Type names for content files: name → factory and member table, for components and data assets.
//
// Registration is explicit. Each layer exposes one `Register<Layer>Types()` function that
// registers its classes and that the app calls at start-up before it loads content:
//
//     void RegisterGameplayTypes() { Engine::TypeRegistry::RegisterComponent<Block>("Block"); ... }
//
// ENGINE_REGISTER_COMPONENT / ENGINE_REGISTER_ASSET register from a static object instead. Beware:
// in a static library the linker drops a .cpp that nothing else references, and its registrar
// with it, so the macros only suit files that are linked in for another reason (tests, the app).
// Registering the same type under the same name twice is harmless.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Engine {

class TypeRegistry {
public:
    enum class Kind { Component, Asset };

    struct Entry {
        std::string name;
        Kind kind = Kind::Component;
        std::type_index type = typeid(void);
        bool hasTable = false;
        std::unique_ptr<EngineObject> (*create)() = nullptr;
        // Whether the object is of this type or derived from it.
        bool (*isInstance)(const EngineObject&) = nullptr;
        bool (*read)(EngineObject&, const DataValue& fields, FieldReader&) = nullptr;
        DataValue (*write)(const EngineObject&, const FieldWriter&) = nullptr;
        void (*copy)(const EngineObject& source, EngineObject& target, const CloneMap&) = nullptr;
    };

    // False (and nothing changes) when the name is already taken by another type.
    template <class T>
    static bool RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "not a component");
        return Add(MakeEntry<T>(std::move(name), Kind::Component));
    }
    template <class T>
    static bool RegisterAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "not a data asset");
        return Add(MakeEntry<T>(std::move(name), Kind::Asset));
    }

    // By type name, or nullptr.
    static const Entry* Find(std::string_view name);
    // By the exact dynamic type of an object, or nullptr when that class was never registered.
    static const Entry* FindByType(const std::type_info& type);
    static const Entry* FindOf(const EngineObject& object) { return FindByType(typeid(object)); }
    // The registered name of the object's class, or its C++ name when unregistered.
    static std::string TypeNameOf(const EngineObject& object);

private:
    template <class T>
    static Entry MakeEntry(std::string name, Kind kind) {
        Entry e;
        e.name = std::move(name);
        e.kind = kind;
        e.type = typeid(T);
        e.hasTable = HasFieldTable<T>;
        e.create = [] { return std::unique_ptr<EngineObject>(new T()); };
        e.isInstance = [](const EngineObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        e.read = [](EngineObject& o, const DataValue& v, FieldReader& r) {
            return FieldTable<T>::Get().Read(static_cast<T&>(o), v, r);
        };
        e.write = [](const EngineObject& o, const FieldWriter& w) {
            return FieldTable<T>::Get().Write(static_cast<const T&>(o), w);
        };
        e.copy = [](const EngineObject& s, EngineObject& d, const CloneMap& m) {
            FieldTable<T>::Get().Copy(static_cast<const T&>(s), static_cast<T&>(d), m);
        };
        return e;
    }
    static bool Add(Entry entry);
};

}  // namespace Engine

#define ENGINE_REGISTRY_CONCAT_(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT_(a, b)
#define ENGINE_REGISTER_COMPONENT(Type, name)                                                      \
    namespace {                                                                                    \
    [[maybe_unused]] const bool ENGINE_REGISTRY_CONCAT(engineRegistered_, __LINE__) =             \
        ::Engine::TypeRegistry::RegisterComponent<Type>(name);                                     \
    }
#define ENGINE_REGISTER_ASSET(Type, name)                                                          \
    namespace {                                                                                    \
    [[maybe_unused]] const bool ENGINE_REGISTRY_CONCAT(engineRegistered_, __LINE__) =             \
        ::Engine::TypeRegistry::RegisterAsset<Type>(name);                                         \
    }
