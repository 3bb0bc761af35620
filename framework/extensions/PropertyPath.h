#pragma once
// Dotted member paths ("transform.position", "stats.health", "target.sceneObject.name") read
// over the member tables, for the few places that name a value by text.
//
// From a component, a step names, in this order: "transform" or "sceneObject", then a member of
// the component's registered table. From a scene object: "transform", "name", "tag", "layer",
// "activeSelf". From a transform: "position", "localPosition", "rotation", "localRotation",
// "eulerAngles", "localEulerAngles", "localScale", "lossyScale", "parent", "sceneObject". Inside a
// stored value, a step names a key of its object form; a reference member steps on to the object
// or component it points at.
//
// There is no reflection over static members here: a path without an object names a registered
// type and its member, and fails with the type's own error when the type is unknown.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/content/DataValue.h"
#include "platform/content/FieldTable.h"

namespace Engine {
class Component;
class SceneObject;
class Transform;
class EngineObject;
}  // namespace Engine

namespace Hoxmire {

class PropertyPath {
public:
    PropertyPath() = delete;

    // What a walk ended on: at most one of the three pointers, else a stored value (null for none).
    struct Value {
        const Engine::Component* component = nullptr;
        const Engine::SceneObject* object = nullptr;
        const Engine::Transform* transform = nullptr;
        Engine::DataValue data;
    };

    // False with the reason in error when a step names nothing.
    static bool Resolve(std::string_view path, const Engine::EngineObject* root, Value& out, std::string& error);

    // The end of the walk as T: a pointer to a component class, SceneObject or Transform takes the
    // object (null stays null), anything else is read from the stored value by its field codec.
    template <class T>
    static bool As(const Value& v, T& out, std::string& error) {
        if constexpr (std::is_pointer_v<T>) {
            using P = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_same_v<P, Engine::Transform>) {
                if (v.transform || v.data.IsNull()) {
                    out = const_cast<T>(v.transform);
                    return true;
                }
            } else if constexpr (std::is_same_v<P, Engine::SceneObject>) {
                if (v.object || v.data.IsNull()) {
                    out = const_cast<T>(v.object);
                    return true;
                }
            } else if constexpr (std::is_base_of_v<Engine::Component, P>) {
                if (!v.component && v.data.IsNull() && !v.object && !v.transform) {
                    out = nullptr;
                    return true;
                }
                if (auto* c = dynamic_cast<const P*>(v.component)) {
                    out = const_cast<T>(c);
                    return true;
                }
            }
            error = "the value is not of the asked type";
            return false;
        } else {
            if (v.component || v.object || v.transform) {
                error = "the value is an object, not a stored value";
                return false;
            }
            Engine::FieldReader reader;
            T value{};
            if (!Engine::FieldCodec<T>::Read(v.data, value, reader)) {
                error = reader.Error();
                return false;
            }
            out = std::move(value);
            return true;
        }
    }

    // Logs "EvalAsProperty error (" + message + ")" and the path walked, sender "StringExtension".
    static void LogError(std::string_view path, std::string_view message);
};

}  // namespace Hoxmire
