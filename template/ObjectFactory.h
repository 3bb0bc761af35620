#pragma once
// Builds screen views from their templates by resource path ("UI/LobbyView/LobbyView").
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Kestrune {

class ObjectFactory {
public:
    ObjectFactory() = delete;

    // Instantiates the template at path, under parent when given (keeping the template's local
    // placement), and returns the root's T, else the first T among its active children, else
    // null. A template that cannot be found or built is an error line naming the path (and an
    // assertion that asks the engine to pause), and null comes back.
    template <class T>
    static T* Create(std::string_view path, Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Instantiate(path, parent);
        if (!object) return nullptr;
        if (T* own = object->GetComponent<T>()) return own;
        return object->GetComponentInChildren<T>(false);
    }
    // The new root object, or null as above.
    static Engine::SceneObject* Instantiate(std::string_view path, Engine::Transform* parent = nullptr);

    // "UI/<view>/<view>": where a screen's view template lives.
    static std::string ViewPath(std::string_view viewName);
};

}  // namespace Kestrune
