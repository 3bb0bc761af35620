#pragma once
// The injection container: keys are C++ types (plus a string key), members come from each
// class's InjectTable. It resolves itself as IServiceLocator.
//
// Resolving builds what it must: a singleton without an instance is built on its first resolve,
// stored, and only then injected, so two on-demand singletons that need each other both end up
// set (each sees the other). A chain of transients that needs a new instance of itself cannot
// end and is refused with a HoxInjectError naming the chain. A built object whose injection
// fails is discarded (a singleton is built again on the next resolve).
//
// Injecting an object whose type was never registered registers that type as transient under
// itself first, so it becomes resolvable.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/inject/IInjectContainer.h"
#include "framework/inject/IInjector.h"
#include "framework/inject/IServiceLocator.h"

namespace Hoxmire {

class HoxInjectContainer : public IInjectContainer, public IInjector, public IServiceLocator {
public:
    HoxInjectContainer();
    ~HoxInjectContainer() override;
    HoxInjectContainer(const HoxInjectContainer&) = delete;
    HoxInjectContainer& operator=(const HoxInjectContainer&) = delete;

    using IInjectContainer::UnRegister;
    using IInjector::Inject;
    using IServiceLocator::Resolve;

    void AddRegistration(const InjectRegistration& registration) override;
    void UnRegister(std::type_index type, std::optional<std::type_index> interfaceType = std::nullopt) override;
    void* Resolve(std::type_index type, std::string_view key = {}) override;
    void* Inject(const InjectTypeInfo& type, void* object) override;

    // Builds a T, injects it and hands it over.
    template <class T>
    std::unique_ptr<T> Setup() {
        auto object = std::make_unique<T>();
        Inject(object.get());
        return object;
    }

private:
    struct Binding {
        std::type_index implementation;
        void* (*toRequested)(void*);
    };
    struct TypeData {
        const InjectTypeInfo* info = nullptr;
        bool isSingleton = false;
        bool hasInstance = false;
        void* instance = nullptr;
        std::shared_ptr<void> owned;
        std::shared_ptr<Engine::LifeToken> token;
    };
    struct Building {
        std::type_index type;
        bool singleton;
    };

    void* ResolveImplementation(TypeData& data);
    std::shared_ptr<void> Create(const InjectTypeInfo& info);
    std::shared_ptr<void> BuildTransient(const InjectTypeInfo& info);
    void InjectMembers(const InjectTypeInfo& info, void* object);

    std::unordered_map<std::type_index, std::map<std::string, Binding, std::less<>>> _types;
    std::unordered_map<std::type_index, TypeData> _typeDatas;
    // Transients the container built: it owns them for its lifetime.
    std::vector<std::shared_ptr<void>> _transients;
    std::vector<Building> _building;
};

}  // namespace Hoxmire
