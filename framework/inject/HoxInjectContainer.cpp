#include "framework/inject/HoxInjectContainer.h"

#include <iterator>

#include "framework/inject/HoxInjectError.h"
#include "framework/math/HoxTypeName.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {
constexpr const char* REGISTER_FAILED = "Register type is failed!";
}

HoxInjectContainer::HoxInjectContainer() { RegisterSingleton<IServiceLocator>(static_cast<IServiceLocator*>(this)); }

HoxInjectContainer::~HoxInjectContainer() = default;

void HoxInjectContainer::AddRegistration(const InjectRegistration& r) {
    const InjectTypeInfo& impl = *r.implementation;
    // Every condition is checked before anything is stored, so a refused registration leaves
    // the container as it was.
    auto keys = _types.find(r.requested);
    if (keys != _types.end() && keys->second.contains(r.key))
        throw HoxInjectError(REGISTER_FAILED, "the key `" + r.key + "` is already registered for the type `" +
                                                  FullTypeName(r.requested) + "`");
    if (_typeDatas.contains(impl.type))
        throw HoxInjectError(REGISTER_FAILED, "the implementation type `" + impl.name + "` is already registered");
    if (r.withInstance && r.instance == nullptr)
        throw HoxInjectError(REGISTER_FAILED, "the instance given for the type `" + impl.name + "` is null");

    _types[r.requested].emplace(r.key, Binding{impl.type, r.toRequested});
    TypeData data;
    data.info = &impl;
    data.isSingleton = r.singleton;
    data.hasInstance = r.withInstance;
    data.instance = r.instance;
    data.token = r.token;
    _typeDatas.emplace(impl.type, std::move(data));
}

void HoxInjectContainer::UnRegister(std::type_index type, std::optional<std::type_index> interfaceType) {
    _types.erase(interfaceType.value_or(type));
    _typeDatas.erase(type);
}

void* HoxInjectContainer::Resolve(std::type_index type, std::string_view key) {
    auto keys = _types.find(type);
    if (keys == _types.end()) throw HoxInjectError("The type `" + ShortTypeName(type) + "` is not registered.");
    auto binding = keys->second.find(key);
    if (binding == keys->second.end())
        throw HoxInjectError(Engine::Format(
            "There is no implementation registered with the key `{0}` for the type `{1}`.", key, FullTypeName(type)));
    const Binding b = binding->second;
    auto data = _typeDatas.find(b.implementation);
    if (data == _typeDatas.end())
        throw HoxInjectError("The type `" + ShortTypeName(b.implementation) + "` is not registered.");
    void* implementation = ResolveImplementation(data->second);
    return implementation ? b.toRequested(implementation) : nullptr;
}

void* HoxInjectContainer::ResolveImplementation(TypeData& data) {
    const InjectTypeInfo& info = *data.info;
    if (!data.isSingleton) {
        std::shared_ptr<void> built = BuildTransient(info);
        _transients.push_back(built);
        return built.get();
    }
    if (data.hasInstance) return data.token && !data.token->alive ? nullptr : data.instance;
    // Stored before it is injected: a member chain that comes back to this singleton gets this
    // instance instead of building another one for ever. (References into an unordered_map stay
    // valid while injection registers further types.)
    std::shared_ptr<void> built = Create(info);
    data.owned = built;
    data.instance = built.get();
    data.hasInstance = true;
    _building.push_back({info.type, true});
    try {
        InjectMembers(info, built.get());
    } catch (...) {
        _building.pop_back();
        data.owned.reset();
        data.instance = nullptr;
        data.hasInstance = false;
        throw;
    }
    _building.pop_back();
    return data.instance;
}

std::shared_ptr<void> HoxInjectContainer::Create(const InjectTypeInfo& info) {
    if (!info.create)
        throw HoxInjectError("The type `" + info.name +
                             "` cannot be built by the container (abstract, no parameterless constructor, or a scene "
                             "object); register an instance of it.");
    return info.create();
}

std::shared_ptr<void> HoxInjectContainer::BuildTransient(const InjectTypeInfo& info) {
    // A transient that needs a new instance of itself, with no singleton in between to end the
    // chain, would recurse without end.
    for (auto it = _building.rbegin(); it != _building.rend(); ++it) {
        if (it->singleton) break;
        if (it->type != info.type) continue;
        std::string chain;
        for (auto link = std::prev(it.base()); link != _building.end(); ++link)
            chain += ShortTypeName(link->type) + " -> ";
        chain += ShortTypeName(info.type);
        throw HoxInjectError("Circular injection: the transient type `" + info.name +
                             "` needs a new instance of itself (" + chain + ").");
    }
    std::shared_ptr<void> built = Create(info);
    _building.push_back({info.type, false});
    try {
        InjectMembers(info, built.get());
    } catch (...) {
        _building.pop_back();
        throw;
    }
    _building.pop_back();
    return built;
}

void HoxInjectContainer::InjectMembers(const InjectTypeInfo& info, void* object) {
    for (const InjectMember& field : info.members.fields) field.assign(object, Resolve(field.type, field.key));
    for (const InjectMember& property : info.members.properties)
        property.assign(object, Resolve(property.type, property.key));
}

void* HoxInjectContainer::Inject(const InjectTypeInfo& type, void* object) {
    if (!object) throw Engine::NullReferenceError("HoxInjectContainer::Inject: the object is null");
    if (!_typeDatas.contains(type.type)) {
        InjectRegistration r{type.type, &type, [](void* p) { return p; }};
        AddRegistration(r);
    }
    InjectMembers(type, object);
    return object;
}

}  // namespace Hoxmire
