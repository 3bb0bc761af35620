#pragma once
// Internal to the content system: builds object trees from their file descriptions. Not for game
// code; it goes through Instantiate and Resources.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/DataValue.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;
class Component;

// Two passes: first every object and component of the description is created (dormant, with
// default fields), then the fields are read, so references may point anywhere in the tree.
// Local ids are one namespace for objects and components and must be unique in one build.
class ObjectTreeBuilder : public ReferenceResolver {
public:
    // `file` names the source in error texts.
    explicit ObjectTreeBuilder(std::string file) : _file(std::move(file)) {}

    // Adds a dormant root object of the active scene, or of `scene` when given. `path` names
    // the value in error texts ("root", "objects[2]").
    SceneObject* AddRoot(const DataValue& object, const std::string& path, Scene* scene = nullptr);
    // Reads the fields of every component added so far. On failure every root built is destroyed.
    bool Finish();
    // Destroys every root built (used on failure).
    void DestroyBuilt();

    [[nodiscard]] bool Failed() const { return !_error.empty(); }
    // "<file>: <path>: <what>".
    [[nodiscard]] const std::string& Error() const { return _error; }

    [[nodiscard]] SceneObject* FindObject(const std::string& id) const override;
    [[nodiscard]] Component* FindComponent(const std::string& id) const override;

private:
    struct PendingFields {
        Component* component;
        const DataValue* fields;
        std::string path;
        const TypeRegistry::Entry* entry;
    };
    SceneObject* BuildObject(const DataValue& object, Transform* parent, Scene* scene, std::string path, int depth);
    bool BuildComponent(const DataValue& value, SceneObject& owner, const std::string& path);
    bool ClaimId(const DataValue* id, const std::string& path, SceneObject* object, Component* component);
    bool Fail(const std::string& path, const std::string& message);

    std::string _file;
    std::string _error;
    std::vector<SceneObject*> _roots;
    std::unordered_map<std::string, SceneObject*> _objects;
    std::unordered_map<std::string, Component*> _components;
    std::vector<PendingFields> _pending;
};

}  // namespace Engine
