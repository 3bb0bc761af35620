#pragma once
// A component base that keeps one instance of T per process: found in the loaded scenes, or made
// on a new object kept across scene loads. Nothing in the game derives from it.
#include <mutex>
#include <string>

#include "framework/math/HoxTypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/text/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Ruvo {

// Derive as `class Jukebox : public Singleton<Jukebox>`. Once the instance's object has been
// destroyed (the application is quitting, as far as this class knows), Instance answers null for
// good rather than making a new object during shutdown. Main thread use; the lookup holds a lock.
template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        const std::string name = Hoxmire::ShortTypeName(typeid(T));
        if (_applicationIsQuitting) {
            Engine::Log::Warning("[Singleton] Instance '" + name +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> hold(_lock);
        if (!_instance) {
            const auto all = Engine::FindObjectsOfType<T>();
            SetInstance(all.empty() ? nullptr : all.front());
            if (all.size() > 1) {
                Engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return _instance.Get();
            }
            if (all.empty()) {
                Engine::SceneObject* object = Engine::SceneObject::Create("(singleton) " + name);
                SetInstance(object->AddComponent<T>());
                Engine::SceneManager::DontDestroyOnLoad(object);
                Engine::Log::Info("[Singleton] An instance of " + name + " is needed in the scene, so '" +
                                  object->Name() + "' was created with DontDestroyOnLoad.");
            } else {
                Engine::Log::Info("[Singleton] Using instance already created: " + _instance->GetSceneObject().Name());
            }
        }
        return _instance.Get();
    }

protected:
    void OnDestroy() override {
        if (&GetSceneObject() == _instanceObject) _applicationIsQuitting = true;
    }

private:
    static void SetInstance(T* instance) {
        _instance = Engine::Handle<T>(instance);
        _instanceObject = instance ? &instance->GetSceneObject() : nullptr;
    }

    static inline Engine::Handle<T> _instance;
    // The instance's object, compared by identity once it is being destroyed.
    static inline const Engine::SceneObject* _instanceObject = nullptr;
    static inline std::mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

}  // namespace Ruvo
