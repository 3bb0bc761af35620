/*
 * Awake puts each listed hub into the injection container under its concrete type, and OnDestroy
 * takes out exactly those that went in. The link between the two is _unregister, a list of plain
 * functions, one per successful registration.
 */
#include "gameplay/SceneInjector.h"

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectError.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/text/Log.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

namespace {
template <class T>
bool TryRegister(Engine::Component& c, Hoxmire::IInjectContainer& container, std::vector<void (*)()>& unregister) {
    auto* t = dynamic_cast<T*>(&c);
    if (!t) return false;
    container.RegisterSingleton<T>(t);
    // Added only after RegisterSingleton has returned, so a registration that throws leaves
    // nothing to undo. The lambda captures nothing, as a function pointer requires, and therefore
    // asks for the container again.
    unregister.push_back([] {
        if (Hoxmire::IInjectContainer* c = Hoxmire::HoxInject::Container()) c->UnRegister<T>();
    });
    return true;
}
}  // namespace

void SceneInjector::Awake() {
    Hoxmire::IInjectContainer* container = Hoxmire::HoxInject::Injector() ? Hoxmire::HoxInject::Container() : nullptr;
    if (!container) {
        Engine::Log::Error("SceneInjector: no injection container; the level's hubs are not registered");
        return;
    }
    for (const auto& entry : objectsToInject) {
        if (!entry) continue;
        // The try sits inside the loop so that one failing hub does not keep the later ones from
        // being registered.
        try {
            if (TryRegister<LevelManagerMaster>(*entry, *container, _unregister)) continue;
            if (TryRegister<ShootMaster>(*entry, *container, _unregister)) continue;
            if (TryRegister<BattleMaster>(*entry, *container, _unregister)) continue;
            Engine::Log::Error("SceneInjector: cannot register a " + Engine::TypeRegistry::TypeNameOf(*entry));
        } catch (const Hoxmire::HoxInjectError& e) {
            Engine::Log::Error(std::string("SceneInjector: ") + e.what() + " " + e.Inner());
        }
    }
}

void SceneInjector::OnDestroy() {
    for (auto unregister : _unregister) unregister();
    _unregister.clear();
}

}  // namespace Scorvale
