#pragma once
// Base of scene components of which exactly one instance may exist (the game manager). The
// registered instance is kept per T as a weak handle: once the engine destroys it (with its
// scene, or at shutdown) it reads as null and the next instance to be created or enabled
// registers.
//
// A duplicate writes "More than one singleton object of type <T> exists." as a warning and is
// destroyed (its whole scene object when the object carries nothing else). Its start-up stops
// there: derived classes put their creation and enable work in OnSingletonAwake and
// OnSingletonEnable, which a duplicate never reaches.
//
// The declared execution order -999 runs the singleton's creation and enable steps before
// those of ordinary components (order 0).
#include <string>

#include "framework/math/HoxTypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/text/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Utilities {

template <class T>
class MasterSingleton : public Engine::Component {
public:
    // The registered instance, or null; never creates or searches for one.
    static T* Instance() { return _instance.Get(); }
    static bool HasInstance() { return _instance.Get() != nullptr; }

    [[nodiscard]] int ExecutionOrder() const override { return -999; }

protected:
    // Creation work of the registered instance.
    virtual void OnSingletonAwake() {}
    // Enable work of the registered instance (each time it is enabled).
    virtual void OnSingletonEnable() {}

    void Awake() final {
        if (Register()) OnSingletonAwake();
    }
    void OnEnable() final {
        if (_duplicate) return;
        // Re-enabling the registered instance registers nothing; an instance enabled after the
        // registered one was destroyed takes its place.
        if (!HasInstance() && !Register()) return;
        OnSingletonEnable();
    }

private:
    // False (and this duplicate destroyed) when an instance is registered already.
    bool Register() {
        if (HasInstance()) {
            Engine::Log::Warning(Engine::Format("More than one singleton object of type {0} exists.",
                                                Hoxmire::ShortTypeName(typeid(T))));
            _duplicate = true;
            Engine::SceneObject& object = GetSceneObject();
            int live = 0;
            for (const auto& c : object.Components())
                if (c->IsAlive()) ++live;
            if (live == 1)
                Engine::Destroy(&object);
            else
                Engine::Destroy(this);
            return false;
        }
        _instance = Engine::Handle<T>(static_cast<T*>(this));
        return true;
    }

    static inline Engine::Handle<T> _instance;
    bool _duplicate = false;
};

}  // namespace Scorvale::Utilities
