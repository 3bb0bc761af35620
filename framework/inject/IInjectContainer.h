#pragma once
// Registration side of the injection container. A registration binds a requested type and a key
// (empty = none) to an implementation type, either transient (a new instance per resolve) or
// singleton (one shared instance: given here, or built on the first resolve).
//
// Ownership: the container owns what it builds; an instance given to RegisterSingleton stays
// owned by whoever owns it (a scene component stays its scene's; it resolves as null once the
// scene destroyed it).
//
// Every failing registration throws HoxInjectError("Register type is failed!") with the cause in
// Inner() and changes nothing: a key already taken for the requested type, an implementation type
// registered before, or a null instance.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/inject/InjectTypeInfo.h"
#include "platform/core/Handle.h"

namespace Hoxmire {

struct InjectRegistration {
    InjectRegistration(std::type_index requestedType, const InjectTypeInfo* implementationInfo, void* (*cast)(void*))
        : requested(requestedType), implementation(implementationInfo), toRequested(cast) {}

    std::type_index requested;
    const InjectTypeInfo* implementation;
    // Turns a pointer to the implementation into a pointer to the requested type (the base
    // subobject may sit at an offset under multiple inheritance).
    void* (*toRequested)(void*);
    bool singleton = false;
    bool withInstance = false;
    void* instance = nullptr;                  // the implementation's pointer
    std::shared_ptr<Engine::LifeToken> token;  // set for engine objects: tells when they are destroyed
    std::string key;
};

class IInjectContainer {
public:
    virtual ~IInjectContainer() = default;

    virtual void AddRegistration(const InjectRegistration& registration) = 0;
    // Removes the key map of interfaceType (or of type when none is given) and the type data of
    // type, each only when present.
    virtual void UnRegister(std::type_index type, std::optional<std::type_index> interfaceType = std::nullopt) = 0;

    template <class T>
    void Register() {
        AddRegistration(Make<T, T>(false, std::string()));
    }
    template <class TInterface, class TImpl>
    requires std::derived_from<TImpl, TInterface>
    void Register(std::string key = {}) { AddRegistration(Make<TInterface, TImpl>(false, std::move(key))); }
    template <class T>
    void RegisterSingleton() {
        AddRegistration(Make<T, T>(true, std::string()));
    }
    template <class T>
    void RegisterSingleton(T* instance, std::string key = {}) {
        InjectRegistration r = Make<T, T>(true, std::move(key));
        r.withInstance = true;
        r.instance = static_cast<void*>(instance);
        if constexpr (std::derived_from<T, Engine::EngineObject>)
            if (instance) r.token = instance->Token();
        AddRegistration(r);
    }
    template <class TInterface, class TImpl>
    requires std::derived_from<TImpl, TInterface>
    void RegisterSingleton(std::string key = {}) { AddRegistration(Make<TInterface, TImpl>(true, std::move(key))); }
    template <class TImpl, class TInterface = TImpl>
    void UnRegister() {
        UnRegister(typeid(TImpl), std::type_index(typeid(TInterface)));
    }

private:
    template <class TInterface, class TImpl>
    static InjectRegistration Make(bool singleton, std::string key) {
        InjectRegistration r{typeid(TInterface), &InjectTypeInfoOf<TImpl>(), &Upcast<TInterface, TImpl>};
        r.singleton = singleton;
        r.key = std::move(key);
        return r;
    }
    template <class TInterface, class TImpl>
    static void* Upcast(void* implementation) {
        return static_cast<void*>(static_cast<TInterface*>(static_cast<TImpl*>(implementation)));
    }
};

}  // namespace Hoxmire
