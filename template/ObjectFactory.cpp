/*
 * Turns a view name into a resource path and a path into a scene object, the step on which the
 * typed Create is built.
 */
#include "template/ObjectFactory.h"

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"

namespace Kestrune {

Engine::SceneObject* ObjectFactory::Instantiate(std::string_view path, Engine::Transform* parent) {
    Engine::SceneObject* object = nullptr;
    if (auto original = Engine::Resources::LoadTemplate(path)) object = Engine::Instantiate(*original, parent);
    // One check covers both failures, a template not found and one not built, since object stays
    // null in either case.
    Hoxmire::HoxDebug::Assert(object == nullptr,
                              "Can't create an object from the template at path \"" + std::string(path) + "\"",
                              "[ObjectFactory]");
    return object;
}

std::string ObjectFactory::ViewPath(std::string_view viewName) {
    std::string path = "UI/";
    path += viewName;
    path += '/';
    path += viewName;
    return path;
}

}  // namespace Kestrune
